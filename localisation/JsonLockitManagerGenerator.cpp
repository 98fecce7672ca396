/*
 * Turns the packed lockit settings into a ready LockitManager. The constructor reads and parses
 * the settings once; Generate then checks the mode, makes the sources the settings and onlyDev ask
 * for, and hands them to LockitManager::Create together with a LanguageSource. Sources live in
 * members, so one that Generate does not make keeps the value its setter gave it and is still
 * passed on.
 */
#include "localisation/JsonLockitManagerGenerator.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Text.h"
#include "engine/base/Uri.h"
#include "localisation/LanguageSource.h"

namespace ZEV::LockitManager {

namespace {
const Base::JsonValue& Setting(const Base::JsonValue& settings, const char* key) {
    const auto found = settings.find(key);
    if (found == settings.end()) throw Engine::KeyNotFoundException(std::string("The given key '") + key + "' was not present in the dictionary.");
    return *found;
}

std::string TextSetting(const Base::JsonValue& settings, const char* key) {
    const auto& value = Setting(settings, key);
    if (!value.is_string()) throw Engine::InvalidCastException(std::string("Lockit setting \"") + key + "\" is not a text");
    return value.get<std::string>();
}

std::string LocalLockitPath(const Base::JsonValue& settings, const std::string& lang) {
    return Engine::Text::Replace(TextSetting(settings, "localLockitsPath"), "{lang}", lang);
}

} // namespace

// The parameter shares the member's name and has been moved from by the time the body runs, hence
// this-> in the body.
JsonLockitManagerGenerator::JsonLockitManagerGenerator(std::shared_ptr<Base::IUnityWrapper> unityWrapper, bool onlyDev)
    : unityWrapper(std::move(unityWrapper)), onlyDev(onlyDev) {
    if (!this->unityWrapper) throw Engine::ArgumentNullException("unityWrapper");
    auto parsed = Base::Json::Deserialize(this->unityWrapper->LoadTextFromResources(SettingsPath));
    if (parsed.is_object()) settings = std::make_shared<const Base::JsonValue>(std::move(parsed));
}

// The mode is read and checked first, before a source is made, so an unknown mode throws even when
// onlyDev would override it.
void JsonLockitManagerGenerator::Generate() {
    if (!settings) throw Engine::InvalidOperationException(std::string("No lockit settings in ") + SettingsPath);
    const std::string modeName = TextSetting(*settings, "mode");
    const auto parsedMode = TryParseLockitManagerMode(modeName);
    if (!parsedMode) throw Engine::ArgumentException("Requested value '" + modeName + "' was not found.");

    if (!onlyDev) {
        if (settings->contains("localLockitsPath")) {
            // The path function holds its own share of the settings and reads the path on each
            // call. Generate tests just for the key's presence, so a path that is not a text
            // throws at that call and not here.
            localSource = std::make_shared<JsonResourceLockitSource>(
                unityWrapper, [settings = settings](const std::string& lang) { return LocalLockitPath(*settings, lang); });
        }
        if (settings->contains("remoteLockitsUrl")) remoteSource = std::make_shared<JsonWebRequestLockitSource>(unityWrapper);
    }

    // The list is built in a local vector and assigned at the end: a bad entry throws and leaves
    // devSource as it was. The order of the list is the merge order.
    if (onlyDev || *parsedMode == LockitManagerMode::Dev) {
        const auto& paths = Setting(*settings, "devLockits");
        if (!paths.is_array()) throw Engine::InvalidCastException("Lockit setting \"devLockits\" is not a list of texts");
        std::vector<std::shared_ptr<ILockitSource>> sources;
        for (const auto& path : paths) {
            if (!path.is_string()) throw Engine::InvalidCastException("Lockit setting \"devLockits\" is not a list of texts");
            // These paths are fixed, so the language argument is ignored: every language gets the
            // same development files.
            sources.push_back(std::make_shared<JsonResourceLockitSource>(
                unityWrapper, [path = path.get<std::string>()](const std::string&) { return path; }));
        }
        devSource = std::make_shared<MultiLockitSource>(std::move(sources));
    }

    auto languageSource = std::make_shared<LanguageSource>(unityWrapper, LanguageSource::CurrentLanguageKey);
    manager = LockitManager::Create(onlyDev ? LockitManagerMode::Dev : *parsedMode, std::move(languageSource), localSource,
                                    remoteSource, devSource);
    // Started after Create has stored the manager as the instance. A local source that is null
    // just gives an empty map before the development texts load.
    if (onlyDev) manager->Initialize().Forget();
}

std::string JsonLockitManagerGenerator::GetLocalLockitPath(const std::string& lang) const {
    if (!settings) throw Engine::InvalidOperationException(std::string("No lockit settings in ") + SettingsPath);
    return LocalLockitPath(*settings, lang);
}

std::string JsonLockitManagerGenerator::FillRemoteLockitsUrl(const std::string& urlTemplate, const std::string& baseUrl,
                                                             const std::string& lang, const std::string& hash) {
    // The base address goes in first, so a placeholder inside it is filled by the later steps too.
    // Template "{baseUrl}/{lang}?v={hash}" with "b", "zh-s" and "a/b" gives "b/zh-s?v=a%2Fb".
    std::string url = Engine::Text::Replace(urlTemplate, "{baseUrl}", baseUrl);
    url = Engine::Text::Replace(url, "{lang}", Engine::Uri::EscapeDataString(lang));
    return Engine::Text::Replace(url, "{hash}", Engine::Uri::EscapeDataString(hash));
}

} // namespace ZEV::LockitManager
