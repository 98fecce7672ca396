#pragma once
// Text pieces the event screens share: plain placeholder replacement, the tolerant formatting of
// localised "{0}"/"{1}" texts, the content's enumerator names and a character count.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Format.h"
#include "game/content/ContentRecordFields.h"

namespace Tarsk::ViewModels::EventTexts {

// Every occurrence of `placeholder` in `text` replaced by `value`; replaced text is not searched again.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value);

// The localised format with its arguments. A text from the localisation data may be malformed or ask
// for an argument the screen does not pass: then the text is shown as it stands and a warning naming
// `owner` and the key is logged; nothing is thrown.
std::string FormatList(std::string_view owner, std::string_view key, const std::string& format,
                       std::span<const Engine::FormatArg> args);
template <class... Args>
std::string Format(std::string_view owner, std::string_view key, const std::string& format, const Args&... args) {
    const std::array<Engine::FormatArg, sizeof...(Args)> list{Engine::FormatArg(args)...};
    return FormatList(owner, key, format, list);
}

// The enumerator's name as the content writes it ("EPIC"); its number for a value without a name.
template <class E> std::string EnumName(E value) {
    for (const auto& entry : Utils::ContentEnum<E>::names)
        if (entry.value == static_cast<std::int64_t>(value)) return std::string(entry.name);
    return Engine::ToString(static_cast<std::int64_t>(value));
}

// The number of characters (Unicode code points) of a UTF-8 text.
int CharacterCount(std::string_view text);

} // namespace Tarsk::ViewModels::EventTexts
