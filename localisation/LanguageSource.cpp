/*
 * Holds the current language code in memory, backed by a stored preference. The constructor and
 * SetLanguage both pass their value through GetAvailableLanguage, so an empty choice becomes the
 * device's language.
 */
#include "localisation/LanguageSource.h"

#include "engine/base/Exceptions.h"

namespace ZEV::LockitManager {

namespace {
// Indexed by Engine::SystemLanguage, in the engine's order. Some codes are the game's own choices
// ("by", "iw", "in", "sh", plain Chinese as "en"); they name its lockit files.
constexpr const char* kCodes[] = {
    "af", "ar", "eu", "by", "bg", "ca", "en", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "iw", "hu", "is", "in", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
    "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-s", "zh-t", "en",
};
// Stops the build when the table and the enumeration differ in length. It cannot notice swapped
// entries, so a new code must go at its enumerator's position.
static_assert(std::size(kCodes) == static_cast<std::size_t>(Engine::SystemLanguage::Unknown) + 1);
} // namespace

LanguageSource::LanguageSource(std::shared_ptr<Base::IUnityWrapper> unityWrapper, std::string prefsKey)
    : unityWrapper(std::move(unityWrapper)), prefsKey(std::move(prefsKey)) {
    if (!this->unityWrapper) throw Engine::ArgumentNullException("unityWrapper");
    // The fallback is not written back: until SetLanguage is called, each new object follows the
    // device's language at that time.
    language = GetAvailableLanguage(this->unityWrapper->GetStringFromPrefs(this->prefsKey, ""));
}

std::string LanguageSource::Language() const { return language; }

void LanguageSource::SetLanguage(const std::optional<std::string>& value) {
    language = GetAvailableLanguage(value);
    unityWrapper->SetStringToPlayerPrefs(prefsKey, language);
    unityWrapper->SavePlayerPrefs();
}

// A given code is returned unchecked, even one that is not in kCodes; LockitManager deals with a
// language that has no file.
std::string LanguageSource::GetAvailableLanguage(const std::optional<std::string>& language) const {
    return language && !language->empty() ? *language : GetSystemLanguage();
}

std::string LanguageSource::GetSystemLanguage() const {
    // A negative value turns into a huge index in this cast, so the one comparison below catches
    // both ends.
    const auto index = static_cast<std::size_t>(unityWrapper->SystemLanguage());
    return index < std::size(kCodes) ? kCodes[index] : "en";
}

} // namespace ZEV::LockitManager
