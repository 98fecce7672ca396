/*
 * Gives read and write access to a language code; the setter also takes an absent value.
 */
#pragma once
#include <optional>
#include <string>

namespace ZEV::LockitManager {

// The current language code.
class ILanguageSource {
public:
    virtual ~ILanguageSource() = default;
    virtual std::string Language() const = 0;
    virtual void SetLanguage(const std::optional<std::string>& value) = 0;
};

} // namespace ZEV::LockitManager
