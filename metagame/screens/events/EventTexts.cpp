/*
 * Implements the text helpers shared by the event view models, none of which keeps any state
 * between calls.
 */
#include "metagame/screens/events/EventTexts.h"

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Text.h"

namespace Tarsk::ViewModels::EventTexts {

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder is found at every position, so the loop would never end.
    if (placeholder.empty()) return;
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), value);
        // Steps past the inserted value; otherwise replacing "a" by "aa" would match its own
        // output forever.
        at += value.size();
    }
}

std::string FormatList(std::string_view owner, std::string_view key, const std::string& format,
                       std::span<const Engine::FormatArg> args) {
    try {
        return Engine::FormatList(format, args);
    } catch (const Engine::FormatException& e) {
        std::string line(owner);
        line += ": the text of \"";
        line += key;
        line += "\" cannot be formatted (";
        line += e.what();
        line += ")";
        Engine::Debug::LogWarning(line);
        return format;
    }
}

int CharacterCount(std::string_view text) {
    // Counted through UTF-16, which replaces ill-formed sequences: a surrogate pair is one character.
    int count = 0;
    // Low surrogates are skipped, so U+1F600, stored as D83D DE00, counts once.
    for (char16_t unit : Engine::Text::ToUtf16(text))
        if (unit < 0xDC00 || unit > 0xDFFF) ++count;
    return count;
}

} // namespace Tarsk::ViewModels::EventTexts
