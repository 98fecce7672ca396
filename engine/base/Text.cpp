/*
 * Converts between UTF-8 and UTF-16 and builds the string operations on those conversions. Length,
 * Substring, IndexOf and CharAt measure in UTF-16 units, so each call decodes its text from the
 * start and costs time in proportion to it. Case mapping, Split, Replace, Join and the prefix and
 * suffix tests work on the raw bytes, so ill-formed input passes through them unchanged. Trim
 * stands between the two: it decodes to classify characters but cuts the original bytes. The
 * functions keep no state between calls.
 */
#include "engine/base/Text.h"

#include "engine/base/Exceptions.h"

namespace Engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at s[i] and advances i. An ill-formed sequence yields U+FFFD and consumes its
// maximal subpart: the longest prefix that could start a well-formed sequence, or one byte.
char32_t DecodeNext(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int trail = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII; like stray
    // continuation bytes, they reach the last branch.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        trail = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        trail = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0; // overlong
        if (b0 == 0xED) hi = 0x9F; // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        trail = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90; // overlong
        if (b0 == 0xF4) hi = 0x8F; // above U+10FFFF
    } else {
        return kReplacement;
    }
    for (int k = 0; k < trail; ++k) {
        if (i >= s.size()) return kReplacement;
        const auto b = static_cast<unsigned char>(s[i]);
        // The offending byte is not consumed, so it is decoded afresh by the next call: E2 41
        // gives U+FFFD and then 'A', not one replacement that swallows the letter.
        if (b < lo || b > hi) return kReplacement;
        // The narrowed range after E0, ED, F0 and F4 binds only the first continuation byte; later
        // ones may take the full 80 to BF.
        lo = 0x80;
        hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    return cp;
}

// Encodes without checking: cp must be at most U+10FFFF and no surrogate. ToUtf8 keeps to this by
// joining pairs and replacing lone surrogates before it calls.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The range from U+2000 stops at U+200A, so the zero-width space U+200B does not count as white
// space and Trim keeps it.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

std::u16string Text::ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: a sequence never gives more units than it has bytes (four bytes become
    // two units, and a replacement uses up at least one byte).
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = DecodeNext(utf8, i);
        if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: its upper bits 0x3D give D83D and its lower ten bits
            // 0x200 give DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Text::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        // The bounds test comes before the read of the next unit, so a high surrogate at the very
        // end falls to the next branch and is replaced.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00));
            // The low half is already used; without this step it would be met again as a lone
            // surrogate and add a U+FFFD.
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

int Text::Length(std::string_view utf8) {
    int length = 0;
    // Counts what ToUtf16 would produce without building it, so the result always equals that
    // string's size.
    for (std::size_t i = 0; i < utf8.size();) length += DecodeNext(utf8, i) >= 0x10000 ? 2 : 1;
    return length;
}

namespace {
void CheckStart(const std::u16string& units, int startIndex) {
    if (startIndex < 0)
        throw ArgumentOutOfRangeException("StartIndex cannot be less than zero. (Parameter 'startIndex')");
    // A start equal to the size is allowed and gives an empty substring.
    if (static_cast<std::size_t>(startIndex) > units.size())
        throw ArgumentOutOfRangeException(
            "startIndex cannot be larger than length of string. (Parameter 'startIndex')");
}
} // namespace

std::string Text::Substring(std::string_view utf8, int startIndex) {
    const std::u16string units = ToUtf16(utf8);
    CheckStart(units, startIndex);
    return ToUtf8(std::u16string_view(units).substr(static_cast<std::size_t>(startIndex)));
}

std::string Text::Substring(std::string_view utf8, int startIndex, int length) {
    const std::u16string units = ToUtf16(utf8);
    CheckStart(units, startIndex);
    if (length < 0)
        throw ArgumentOutOfRangeException("Length cannot be less than zero. (Parameter 'length')");
    // Both values are known to be non-negative here, so the casts keep them and the unsigned sum
    // cannot wrap. With 5 units, start 3 and length 2 pass, while length 3 throws.
    if (static_cast<std::size_t>(startIndex) + static_cast<std::size_t>(length) > units.size())
        throw ArgumentOutOfRangeException(
            "Index and length must refer to a location within the string. (Parameter 'length')");
    return ToUtf8(std::u16string_view(units).substr(static_cast<std::size_t>(startIndex),
                                                    static_cast<std::size_t>(length)));
}

int Text::IndexOf(std::string_view text, std::string_view value, int startIndex) {
    const std::u16string units = ToUtf16(text);
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) > units.size())
        throw ArgumentOutOfRangeException("Index was out of range. Must be non-negative and less than the size "
                                          "of the collection. (Parameter 'startIndex')");
    // The value is converted too, so the position found is in units, not bytes: looking for "a" in
    // "éa" gives 1, although the letter is at byte 2.
    const std::size_t found = units.find(ToUtf16(value), static_cast<std::size_t>(startIndex));
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

char16_t Text::CharAt(std::string_view utf8, int index) {
    const std::u16string units = ToUtf16(utf8);
    // Unlike a substring's start, an index equal to the size is refused, as there is no unit to
    // return.
    if (index < 0 || static_cast<std::size_t>(index) >= units.size())
        throw ArgumentOutOfRangeException("Index was outside the bounds of the array.");
    return units[static_cast<std::size_t>(index)];
}

std::string Text::ToLowerInvariant(std::string_view text) {
    std::string out(text);
    // Going byte by byte is sound for UTF-8: every byte of a multi-byte character is 0x80 or
    // above, so it is never taken for a letter.
    for (char& c : out) c = AsciiLower(c);
    return out;
}

std::string Text::ToUpperInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AsciiUpper(c);
    return out;
}

bool Text::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // ASCII case mapping keeps the byte count, so texts of different sizes cannot match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

std::string Text::Trim(std::string_view text) {
    // The size stands for "nothing found yet". A text that is all white space keeps begin at the
    // size and end at 0, so the final test yields an empty string.
    std::size_t begin = text.size(), end = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        if (!IsWhiteSpace(DecodeNext(text, i))) {
            if (begin == text.size()) begin = at;
            // i is already past the character, so a multi-byte last character is kept whole. For "
            // a " begin is 1 and end is 2.
            end = i;
        }
    }
    return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::vector<std::string> Text::Split(std::string_view text, std::string_view separator, SplitOptions options) {
    std::vector<std::string> parts;
    auto add = [&](std::string_view part) {
        if (!part.empty() || options != SplitOptions::RemoveEmptyEntries) parts.emplace_back(part);
    };
    // An empty separator would be found at start again and again, and the loop below would never
    // advance.
    if (separator.empty()) {
        add(text);
        return parts;
    }
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::string_view::npos;
         start = found + separator.size())
        add(text.substr(start, found - start));
    // The rest after the last separator is a part even when empty: "a,b," gives "a", "b" and "",
    // unless empty entries are removed.
    add(text.substr(start));
    return parts;
}

std::vector<std::string> Text::Split(std::string_view text, char separator, SplitOptions options) {
    // The view refers to this call's own parameter, which outlives the inner call; the parts are
    // copies, so nothing keeps the view.
    return Split(text, std::string_view(&separator, 1), options);
}

bool Text::StartsWith(std::string_view text, std::string_view value) { return text.starts_with(value); }

bool Text::EndsWith(std::string_view text, std::string_view value) { return text.ends_with(value); }

std::string Text::Replace(std::string_view text, std::string_view oldValue, std::string_view newValue) {
    if (oldValue.empty()) throw ArgumentException("String cannot be of zero length. (Parameter 'oldValue')");
    std::string out;
    std::size_t start = 0;
    // The search resumes after the match in the source and never looks at inserted text, so
    // replacing "a" with "aa" in "aa" ends with "aaaa".
    for (std::size_t found; (found = text.find(oldValue, start)) != std::string_view::npos;
         start = found + oldValue.size()) {
        out.append(text.substr(start, found - start));
        out.append(newValue);
    }
    out.append(text.substr(start));
    return out;
}

namespace {
template <typename Range> std::string JoinRange(std::string_view separator, const Range& values) {
    std::string out;
    // Testing whether out is empty would not do: joining "" and "a" with "," must give ",a".
    bool first = true;
    for (const auto& value : values) {
        if (!first) out.append(separator);
        out.append(value);
        first = false;
    }
    return out;
}
} // namespace

std::string Text::Join(std::string_view separator, std::span<const std::string> values) {
    return JoinRange(separator, values);
}

std::string Text::Join(std::string_view separator, std::initializer_list<std::string_view> values) {
    return JoinRange(separator, values);
}

} // namespace Engine
