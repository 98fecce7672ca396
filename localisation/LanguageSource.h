#pragma once
// The language chosen for the game, kept in the stored preferences; the device's language until one
// has been chosen.
#include <memory>
#include <optional>
#include <string>

#include "core/base/IUnityWrapper.h"
#include "localisation/ILanguageSource.h"

namespace ZEV::LockitManager {

class LanguageSource : public ILanguageSource {
public:
    // The preference key the game stores its language under.
    static constexpr const char* CurrentLanguageKey = "CurrentLanguage";

    // Reads the language stored under prefsKey; an empty or missing one is the system language.
    LanguageSource(std::shared_ptr<Base::IUnityWrapper> unityWrapper, std::string prefsKey);

    std::string Language() const override;
    // Stores the value (the system language for none or an empty text) and saves the preferences at once.
    void SetLanguage(const std::optional<std::string>& value) override;

    // The language when it is given, else the system language.
    std::string GetAvailableLanguage(const std::optional<std::string>& language) const;
    // The code of the device's language.
    std::string GetSystemLanguage() const;

private:
    std::shared_ptr<Base::IUnityWrapper> unityWrapper;
    std::string prefsKey;
    std::string language;
};

} // namespace ZEV::LockitManager
