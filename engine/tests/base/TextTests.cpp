/*
 * Checks string helpers that store text as UTF-8 but count lengths and indices in UTF-16 code
 * units. Conversions come first, including how ill-formed input turns into replacement characters,
 * and then the indexed calls that depend on the same counting. The remaining tests cover case,
 * trimming, splitting, replacing and joining, mostly at their empty and boundary inputs.
 */
#include "engine/base/Text.h"

#include "engine/base/Exceptions.h"

#include "engine/tests/ExceptionMessage.h"

#include <gtest/gtest.h>

using namespace Engine;
using Engine::Testing::MessageOf;

namespace {
// The UTF-8 bytes of U+FFFD, the replacement character.
const std::string kFFFD = "\xEF\xBF\xBD";
} // namespace

TEST(Text, ConvertsBetweenUtf8AndUtf16) {
    const std::string utf8 = "aé€😀";
    const std::u16string utf16 = u"a\u00E9\u20AC\xD83D\xDE00";
    EXPECT_EQ(Text::ToUtf16(utf8), utf16);
    EXPECT_EQ(Text::ToUtf8(utf16), utf8);
    // One unit each for the first three characters and two for the emoji, though the text takes
    // ten bytes.
    EXPECT_EQ(Text::Length(utf8), 5);
    EXPECT_EQ(Text::Length(""), 0);
}

TEST(Text, IllFormedUtf8BecomesOneReplacementPerMaximalSubpart) {
    // A cut-off sequence that was valid so far gives one replacement, but a byte that cannot
    // continue it starts afresh. E0 must be followed by A0 to BF, so in E0 80 80 each byte stands
    // alone and gives three. The literal in the last row is split because a hex escape would
    // otherwise swallow the "a" as another digit.
    const std::initializer_list<std::pair<std::string, std::u16string>> cases = {
        {"\xC3", u"\xFFFD"},
        {"\xC3(", u"\xFFFD("},
        {"\xE2\x82", u"\xFFFD"},         // truncated three-byte sequence
        {"\xE2\x82(", u"\xFFFD("},
        {"\xF0\x9F\x98", u"\xFFFD"},     // truncated four-byte sequence
        {"\xC0\x80", u"\xFFFD\xFFFD"},   // overlong lead byte
        {"\xE0\x80\x80", u"\xFFFD\xFFFD\xFFFD"},
        {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"}, // encoded surrogate
        {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"}, // above U+10FFFF
        {"\xFF" "a\x80", u"\xFFFD" u"a\xFFFD"},
    };
    for (const auto& [utf8, utf16] : cases) {
        EXPECT_EQ(Text::ToUtf16(utf8), utf16);
        // Length has to agree with the conversion on ill-formed text as well, or indices would
        // drift.
        EXPECT_EQ(Text::Length(utf8), static_cast<int>(utf16.size()));
    }
}

TEST(Text, LoneSurrogatesBecomeReplacements) {
    EXPECT_EQ(Text::ToUtf8(u"\xD83D"), kFFFD);
    EXPECT_EQ(Text::ToUtf8(u"\xDE00" u"a"), kFFFD + "a");
    // The first high surrogate has no partner and is replaced. The second must still pair with the
    // low one after it.
    EXPECT_EQ(Text::ToUtf8(u"\xD83D\xD83D\xDE00"), kFFFD + "😀");
}

TEST(Text, SubstringIndexOfAndCharAtCountUtf16Units) {
    // In "a😀b" the units are a at 0, the emoji at 1 and 2, and b at 3.
    EXPECT_EQ(Text::Substring("a😀b", 1, 2), "😀");
    EXPECT_EQ(Text::Substring("a😀b", 3), "b");
    EXPECT_EQ(Text::Substring("héllo", 1), "éllo");
    // A start equal to the length is allowed and gives empty text. IndexOf accepts it too, as
    // shown below.
    EXPECT_EQ(Text::Substring("abc", 3), "");
    EXPECT_EQ(Text::Substring("a😀b", 1, 1), kFFFD); // half a surrogate pair
    EXPECT_EQ(Text::IndexOf("a😀b😀", "😀"), 1);
    // The search starts at unit 2, inside the first emoji, so the first match is the one at 4.
    EXPECT_EQ(Text::IndexOf("a😀b😀", "😀", 2), 4);
    EXPECT_EQ(Text::IndexOf("é-é", "-"), 1);
    EXPECT_EQ(Text::IndexOf("abc", "x"), -1);
    EXPECT_EQ(Text::IndexOf("abc", ""), 0);
    EXPECT_EQ(Text::IndexOf("abc", "", 3), 3);
    EXPECT_EQ(Text::CharAt("a😀", 1), u'\xD83D');
    EXPECT_EQ(Text::CharAt("a😀", 2), u'\xDE00');
}

TEST(Text, OutOfRangeIndicesThrow) {
    auto message = [](auto&& call) { return MessageOf<ArgumentOutOfRangeException>(call); };
    EXPECT_EQ(message([] { Text::Substring("ab", -1); }),
              "StartIndex cannot be less than zero. (Parameter 'startIndex')");
    // The emoji is two units but four bytes, so 3 is out of range only when units are counted.
    EXPECT_EQ(message([] { Text::Substring("😀", 3); }),
              "startIndex cannot be larger than length of string. (Parameter 'startIndex')");
    EXPECT_EQ(message([] { Text::Substring("ab", 0, -1); }), "Length cannot be less than zero. (Parameter 'length')");
    // 1 + 2 reaches unit 3 of a text that has two. The length is refused and not shortened to fit.
    EXPECT_EQ(message([] { Text::Substring("😀", 1, 2); }),
              "Index and length must refer to a location within the string. (Parameter 'length')");
    // Checks just that something is thrown and leaves the wording open.
    EXPECT_NE(message([] { Text::IndexOf("ab", "a", 3); }), "(no exception)");
    // Unlike a Substring start, an index equal to the length is refused, as there is no unit to
    // return.
    EXPECT_EQ(message([] { Text::CharAt("😀", 2); }), "Index was outside the bounds of the array.");
}

TEST(Text, AsciiCaseHelpersLeaveOtherCharactersAlone) {
    // Only A to Z change: À keeps its case although Unicode has a lower-case form for it.
    EXPECT_EQ(Text::ToLowerInvariant("ÀBC-Z"), "Àbc-z");
    EXPECT_EQ(Text::ToUpperInvariant("straße"), "STRAßE");
    EXPECT_TRUE(Text::EqualsIgnoreCase("Hello", "hELLO"));
    EXPECT_FALSE(Text::EqualsIgnoreCase("é", "É"));
    EXPECT_FALSE(Text::EqualsIgnoreCase("ab", "abc"));
}

TEST(Text, TrimRemovesUnicodeWhiteSpace) {
    EXPECT_EQ(Text::Trim("  a b \t\r\n"), "a b");
    // No-break, ideographic and em spaces count as white space as well.
    EXPECT_EQ(Text::Trim("\u00A0\u3000x\u2003"), "x");
    EXPECT_EQ(Text::Trim(" \n "), "");
    EXPECT_EQ(Text::Trim("x"), "x");
}

TEST(Text, SplitKeepsEmptyEntriesUnlessAskedNot) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Text::Split("a,b,,c", ','), (V{"a", "b", "", "c"}));
    EXPECT_EQ(Text::Split(",a,", ','), (V{"", "a", ""}));
    EXPECT_EQ(Text::Split("a,b,,c,", ',', SplitOptions::RemoveEmptyEntries), (V{"a", "b", "c"}));
    // Empty text gives one empty entry, not an empty list. Removing empty entries then leaves
    // none.
    EXPECT_EQ(Text::Split("", ','), (V{""}));
    EXPECT_EQ(Text::Split("", ',', SplitOptions::RemoveEmptyEntries), V{});
    EXPECT_EQ(Text::Split("a::b:c", "::"), (V{"a", "b:c"}));
    // An empty separator matches nowhere, so the text comes back whole.
    EXPECT_EQ(Text::Split("a,b", ""), (V{"a,b"}));
}

TEST(Text, ReplaceJoinAndAffixes) {
    EXPECT_EQ(Text::Replace("aaa", "a", "bb"), "bbbbbb");
    EXPECT_EQ(Text::Replace("abcabc", "bc", ""), "aa");
    EXPECT_EQ(Text::Replace("abc", "x", "y"), "abc");
    // An empty search text is an error here, while Split and IndexOf accept one.
    EXPECT_THROW(Text::Replace("abc", "", "y"), ArgumentException);
    EXPECT_EQ(Text::Join(", ", {"a", "b", "c"}), "a, b, c");
    const std::vector<std::string> parts = {"x", "y"};
    EXPECT_EQ(Text::Join("", parts), "xy");
    EXPECT_EQ(Text::Join("-", std::vector<std::string>{}), "");
    EXPECT_TRUE(Text::StartsWith("prefix.rest", "prefix"));
    // A text shorter than the prefix is simply no match.
    EXPECT_FALSE(Text::StartsWith("pre", "prefix"));
    EXPECT_TRUE(Text::EndsWith("name.json", ".json"));
    EXPECT_FALSE(Text::EndsWith("name.json", ".txt"));
}
