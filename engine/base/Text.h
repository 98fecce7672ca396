#pragma once
// Texts are stored as UTF-8; where game code counts or indexes characters it counts UTF-16 code units,
// so lengths, indices and substrings here are in UTF-16 code units of the text.
// Decoding replaces each ill-formed UTF-8 sequence (maximal subpart, as Unicode recommends) with one
// U+FFFD; encoding replaces a lone surrogate with U+FFFD. Searches and comparisons are ordinal.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class SplitOptions { None, RemoveEmptyEntries };

class Text {
public:
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);

    // Length in UTF-16 code units.
    static int Length(std::string_view utf8);
    // Out-of-range arguments throw ArgumentOutOfRangeException, as the runtime's string does. A cut
    // through a surrogate pair leaves a lone surrogate, which comes back as U+FFFD.
    static std::string Substring(std::string_view utf8, int startIndex);
    static std::string Substring(std::string_view utf8, int startIndex, int length);
    // UTF-16 index of the first occurrence at or after startIndex, or -1. An empty value is found at
    // startIndex.
    static int IndexOf(std::string_view text, std::string_view value, int startIndex = 0);
    // Decodes the whole text: convert once with ToUtf16 when walking a text unit by unit. An index
    // outside the text throws ArgumentOutOfRangeException.
    static char16_t CharAt(std::string_view utf8, int index);

    // ASCII letters only; other characters are kept as they are.
    static std::string ToLowerInvariant(std::string_view text);
    static std::string ToUpperInvariant(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    // Removes leading and trailing white space (the Unicode White_Space characters).
    static std::string Trim(std::string_view text);
    // An empty separator does not split.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator,
                                          SplitOptions options = SplitOptions::None);
    static std::vector<std::string> Split(std::string_view text, char separator,
                                          SplitOptions options = SplitOptions::None);
    static bool StartsWith(std::string_view text, std::string_view value);
    static bool EndsWith(std::string_view text, std::string_view value);
    // An empty oldValue throws ArgumentException.
    static std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue);
    static std::string Join(std::string_view separator, std::span<const std::string> values);
    static std::string Join(std::string_view separator, std::initializer_list<std::string_view> values);
};

} // namespace Engine
