#pragma once
// The game's texts (lockits) by text id in the current language. Three maps, filled from up to three
// sources: local (packed with the game), remote (downloaded, shadows local) and development. The
// mode decides which of them a look-up reads.
//
// Made by Create, which also makes the manager the process-wide Instance.
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Event.h"
#include "localisation/ILanguageSource.h"
#include "localisation/ILockitManager.h"
#include "localisation/ILockitSource.h"
#include "localisation/LockitManagerMode.h"

namespace ZEV::LockitManager {

class LockitManager : public ILockitManager, public std::enable_shared_from_this<LockitManager> {
public:
    static constexpr const char* DefaultLanguage = "en";

    // Raised on every mode change: listeners fetch their texts again.
    Engine::Event<> reload;

    // Any source may be null. Throws ArgumentNullException without a language source.
    static std::shared_ptr<LockitManager> Create(LockitManagerMode mode, std::shared_ptr<ILanguageSource> languageSource,
                                                 std::shared_ptr<ILockitSource> localSource,
                                                 std::shared_ptr<ILockitSource> remoteSource,
                                                 std::shared_ptr<ILockitSource> devSource);

    // The manager made last. Read while the application is not playing (an editing tool previewing
    // labels) and there is none, it first builds a development-only one from the packed settings.
    static std::shared_ptr<LockitManager> Instance();
    static void SetInstance(std::shared_ptr<LockitManager> manager);
    static void ClearInstance();

    std::string Language() const override;
    LockitManagerMode Mode() const { return mode; }
    // Raises reload, also when the mode stays the same.
    void SetMode(LockitManagerMode value);

    // Ids that show their production text in Dev mode whenever there is one.
    void RegisterDynamicLockit(const std::string& id);
    void RegisterDynamicLockits(const std::vector<std::string>& ids);

    // Loads the local texts, then in Dev mode the development texts. Fails with ArgumentException
    // "Error during loading lockit" when a source reports an error; that map keeps its contents.
    Engine::Task<> Initialize() override;
    // Loads the remote texts; fails as Initialize does.
    Engine::Task<> LoadRemote() override;

    // Throws ArgumentException "Wrong mode: {0}" for a mode outside the enumeration.
    std::string GetLockit(const std::optional<std::string>& id) const override;
    // Remote text, else local text, else the missing text; the empty text for no id.
    std::string GetProductionLockit(const std::optional<std::string>& id) const;
    // The production text of a dynamic id that has one, else the development text, else the missing
    // text; the empty text for no id.
    std::string GetDevLockit(const std::optional<std::string>& id) const;
    bool HasProductionLockit(const std::string& id) const;
    // "{missing:" + id + "}".
    static std::string GetMissingLockit(const std::string& id);

    // The texts of one source in the current language. A source without a file for the language makes
    // the language "en" for good and is asked once more. An empty map for no source.
    Engine::Task<LockitMap> Load(std::shared_ptr<ILockitSource> source);

    const LockitMap& localLockits() const { return localLockits_; }
    const LockitMap& remoteLockits() const { return remoteLockits_; }
    const LockitMap& devLockits() const { return devLockits_; }

private:
    LockitManager(LockitManagerMode mode, std::shared_ptr<ILanguageSource> languageSource,
                  std::shared_ptr<ILockitSource> localSource, std::shared_ptr<ILockitSource> remoteSource,
                  std::shared_ptr<ILockitSource> devSource);

    // The coroutines hold the manager, so it outlives the loads it started.
    static Engine::Task<LockitMap> LoadFrom(std::shared_ptr<LockitManager> self, std::shared_ptr<ILockitSource> source);
    static Engine::Task<> InitializeWith(std::shared_ptr<LockitManager> self);
    static Engine::Task<> LoadRemoteWith(std::shared_ptr<LockitManager> self);

    static inline std::shared_ptr<LockitManager> instance;

    std::shared_ptr<ILanguageSource> languageSource;
    std::shared_ptr<ILockitSource> localSource;
    std::shared_ptr<ILockitSource> remoteSource;
    std::shared_ptr<ILockitSource> devSource;
    LockitMap localLockits_;
    LockitMap remoteLockits_;
    LockitMap devLockits_;
    std::unordered_set<std::string> dynamicLockits;
    LockitManagerMode mode;
};

} // namespace ZEV::LockitManager
