#pragma once
// Builds a localisation manager and its sources from the packed settings "Lockits/settings", one JSON
// object:
//   "mode"              "Production", "Dev" or "Preview", in any case (always read)
//   "localLockitsPath"  resource path of a language's local file, "{lang}" standing for the code
//   "remoteLockitsUrl"  address template of a language's remote file ("{baseUrl}", "{lang}", "{hash}")
//   "devLockits"        resource paths of the development files, in merge order (Dev only)
#include <memory>
#include <string>

#include "core/base/IUnityWrapper.h"
#include "core/base/Json.h"
#include "localisation/JsonResourceLockitSource.h"
#include "localisation/JsonWebRequestLockitSource.h"
#include "localisation/LockitManager.h"
#include "localisation/MultiLockitSource.h"

namespace ZEV::LockitManager {

class JsonLockitManagerGenerator {
public:
    static constexpr const char* SettingsPath = "Lockits/settings";

    // Reads the settings now; a missing resource or one that is not a JSON object leaves them absent.
    JsonLockitManagerGenerator(std::shared_ptr<Base::IUnityWrapper> unityWrapper, bool onlyDev);

    // Makes the sources, then the manager (the new process-wide instance): a development-only manager in
    // Dev mode when onlyDev, whose Initialize it starts without waiting. Throws InvalidOperationException
    // without settings, KeyNotFoundException for a missing "mode" (or "devLockits" when a development
    // source is made), InvalidCastException for a setting of the wrong type and ArgumentException
    // "Requested value '{0}' was not found." for a mode that names none.
    void Generate();

    // The "localLockitsPath" setting with every "{lang}" replaced by the code.
    std::string GetLocalLockitPath(const std::string& lang) const;

    // An address template with every "{baseUrl}", then "{lang}", then "{hash}" filled in. The code and
    // the hash are percent-escaped (all but ASCII letters, digits, '-', '_' and '~'), so neither can
    // change the address beyond its own place in it; the base address is taken as given.
    static std::string FillRemoteLockitsUrl(const std::string& urlTemplate, const std::string& baseUrl,
                                            const std::string& lang, const std::string& hash);

    const std::shared_ptr<LockitManager>& Manager() const { return manager; }
    void SetManager(std::shared_ptr<LockitManager> value) { manager = std::move(value); }
    // Null when absent.
    const std::shared_ptr<const Base::JsonValue>& Settings() const { return settings; }
    const std::shared_ptr<JsonResourceLockitSource>& LocalSource() const { return localSource; }
    void SetLocalSource(std::shared_ptr<JsonResourceLockitSource> value) { localSource = std::move(value); }
    const std::shared_ptr<JsonWebRequestLockitSource>& RemoteSource() const { return remoteSource; }
    void SetRemoteSource(std::shared_ptr<JsonWebRequestLockitSource> value) { remoteSource = std::move(value); }
    const std::shared_ptr<MultiLockitSource>& DevSource() const { return devSource; }
    void SetDevSource(std::shared_ptr<MultiLockitSource> value) { devSource = std::move(value); }

private:
    std::shared_ptr<LockitManager> manager;
    // Shared with the local source's path function, which may outlive the generator.
    std::shared_ptr<const Base::JsonValue> settings;
    std::shared_ptr<JsonResourceLockitSource> localSource;
    std::shared_ptr<JsonWebRequestLockitSource> remoteSource;
    std::shared_ptr<MultiLockitSource> devSource;
    std::shared_ptr<Base::IUnityWrapper> unityWrapper;
    bool onlyDev;
};

} // namespace ZEV::LockitManager
