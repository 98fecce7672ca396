/*
 * Checks the text formatting and number parsing of the base library against literal expected
 * strings. Composite formats go through Format, which picks arguments by index, while single
 * values go through FormatValue by way of the Case tables, so a new rule usually needs just one
 * more table row. Formatting and parsing meet in the round-trip test, where random bit patterns
 * are written and read back. Failures are compared by exception message, because a malformed item
 * and a bad index share one exception type. The tests keep no state between them.
 */
#include "engine/base/Format.h"

#include "engine/base/Exceptions.h"

#include "engine/tests/ExceptionMessage.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

using namespace Engine;
using Engine::Testing::MessageOf;

namespace {

// The C++ type of the literal in a row matters, since it selects the formatting rules: 0.1f and
// 0.1 round differently, and 5 and 5.0 accept different specifiers.
struct Case {
    FormatArg value;
    const char* format;
    const char* expected;
};

// A failing row is reported at this one line whatever test it came from, so the format is added to
// the message to find it. EXPECT rather than ASSERT lets the remaining rows run.
void ExpectCases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(FormatValue(c.value, c.format), c.expected) << "format \"" << c.format << '"';
}

// Shared by the format and the parse tests: a malformed format and unreadable number text give the
// same message.
const char* const kBadFormat = "Input string was not in a correct format.";
const char* const kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

} // namespace

TEST(Format, CompositeItemsEscapesAndAlignment) {
    // Without an item format the arguments are written plainly and the text between the items is
    // copied as it stands.
    EXPECT_EQ(Format("{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", std::string("b")), "b-a-b");
    // Read from the left, "{{" gives "{", "{0}" gives 5, "}}" gives "}", and the last two pairs
    // give "}{" after the space.
    EXPECT_EQ(Format("{{{0}}} }}{{", 5), "{5} }{");
    // A positive width pads on the left and a negative one on the right. A width below the text's
    // length never cuts it: 42 stays whole in a width of 1.
    EXPECT_EQ(Format("[{0,5}|{0,-5}|{0,1}]", 42), "[   42|42   |42]");
    // Spaces around the comma and the width are ignored, and the item format is applied before the
    // width: "1,234" has five characters, so a width of 4 adds nothing.
    EXPECT_EQ(Format("[{0 , -4 :N0}]", 1234), "[1,234]");
    // Width counts UTF-16 code units: é is one, the emoji two.
    EXPECT_EQ(Format("[{0,3}][{1,3}]", "é", "😀"), "[  é][ 😀]");
    // A null C string is written as empty text, which leaves the space before it at the end of the
    // result.
    EXPECT_EQ(Format("{0} {1} {2} {3}", true, false, 'x', static_cast<const char*>(nullptr)), "True False x ");
    // Texts and bools ignore the item; doubled braces inside an item are literal.
    EXPECT_EQ(Format("{0:N2} {1:D3}", "text", true), "text True");
    // Of the three closing braces one ends the item and the other two give a single literal brace.
    EXPECT_EQ(Format("{0:00}}}", 5), "05}");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(Format, MalformedFormatsThrow) {
    // One argument is always supplied, so these fail for their syntax and not for a missing
    // argument. That includes "{-1}", which counts as malformed and not as an index out of range.
    for (const char* format : {"{0", "{", "}", "a}b", "{a}", "{-1}", "{0,}", "{0,-}", "{0,x}", "{0:N2", "{0 x}",
                               "{0:{}"})
        EXPECT_EQ(MessageOf<FormatException>([&] { Format(format, 1); }), kBadFormat) << format;
    EXPECT_EQ(MessageOf<FormatException>([] { Format("{1}", 1); }), kBadIndex);
    // With no arguments even index 0 is out of range, though "no items" above formats well without
    // any.
    EXPECT_EQ(MessageOf<FormatException>([] { Format("{0}"); }), kBadIndex);
    // This index exceeds the 32-bit range. It has to be reported as out of range and must not wrap
    // round to a small, valid index.
    EXPECT_EQ(MessageOf<FormatException>([] { Format("{12345678901}", 1); }), kBadIndex);
}

TEST(Format, ShortestRoundTripText) {
    // The shortest digits depend on the type: 0.1f is "0.1", but widened to double it needs 17
    // digits to be told from its neighbours. Large and small values switch to exponents, so 0.0001
    // stays plain while 1e-5f becomes "1E-05". A lower-case "g" gives a lower-case exponent sign,
    // and infinity ignores "N2".
    ExpectCases({
        {0.1f, "", "0.1"},
        {0.1, "", "0.1"},
        {static_cast<double>(0.1f), "", "0.10000000149011612"},
        {1e-5f, "", "1E-05"},
        {0.0001, "", "0.0001"},
        {1e20, "", "1E+20"},
        {1e16, "G", "10000000000000000"},
        {1e17, "R", "1E+17"},
        {1e9f, "", "1E+09"},
        {16777216.0f, "", "16777216"},
        {3.0, "", "3"},
        {-60.0, "", "-60"},
        {1.0 / 3.0, "", "0.3333333333333333"},
        {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
        {-1.5e-7, "g", "-1.5e-07"},
        {-0.0, "", "-0"},
        {std::nan(""), "", "NaN"},
        {std::numeric_limits<float>::infinity(), "", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "N2", "-Infinity"},
    });
}

TEST(Format, ShortestTextReadsBackToTheSameValue) {
    // The fixed seed makes a failure repeat on the next run.
    std::mt19937_64 random(12345);
    for (int i = 0; i < 20000; ++i) {
        // Raw bits reach both signs and very large and very small exponents, which random decimal
        // values would hardly do. The low 32 bits serve as the float.
        const std::uint64_t bits = random();
        const double d = std::bit_cast<double>(bits);
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // Infinities and NaNs are skipped, since a NaN's payload bits cannot be recovered from the
        // text "NaN".
        if (std::isfinite(d)) {
            const double back = ParseDouble(ToString(d));
            // Bits are compared because == would accept 0 for -0. ASSERT stops at the first
            // mismatch instead of flooding the output with thousands.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(back), bits) << ToString(d);
        }
        if (std::isfinite(f)) {
            const float back = ParseFloat(ToString(f));
            ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f)) << ToString(f);
        }
    }
}

TEST(Format, StandardNumberItems) {
    // The stored binary value decides, not the literal: 0.15 is held slightly below 0.15, so F1
    // gives 0.1, while 0.05 is held slightly above and gives 0.1 too. 0.125 is exact, a true half,
    // and goes up to 0.13. P multiplies by 100 first, so 0.1234 becomes 12.34 and then "12.3 %". G
    // turns to an exponent when the integer part has more digits than the precision, as with 12345
    // and G3.
    ExpectCases({
        // Halves away from zero on the exact decimal value of the binary number.
        {1234.5, "N0", "1,235"},
        {-1234.5, "N0", "-1,235"},
        {1234.567, "N2", "1,234.57"},
        {1234567.891, "N", "1,234,567.89"},
        {999.995, "N2", "1,000.00"},
        {100.0, "N0", "100"},
        {0.0, "N2", "0.00"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.5, "F0", "1"},
        {0.05, "F1", "0.1"},
        {0.15, "F1", "0.1"},
        {1.005, "F2", "1.00"},
        {0.125, "F2", "0.13"},
        {-0.125, "F2", "-0.13"},
        {1234.5678, "F", "1234.57"},
        {1e21, "F0", "1000000000000000000000"},
        {5e-324, "F3", "0.000"},
        {0.1f, "F2", "0.10"},
        {0.1f, "F9", "0.100000001"},
        {-0.4, "F0", "-0"},
        {-0.001, "N2", "-0.00"},
        {0.5, "P0", "50 %"},
        {0.1234, "P1", "12.3 %"},
        {-0.5, "P", "-50.00 %"},
        {12.5, "P0", "1,250 %"},
        {1234.5678, "G5", "1234.6"},
        {0.000012345, "G3", "1.23E-05"},
        {0.000012345, "g3", "1.23e-05"},
        {1234567, "N0", "1,234,567"},
        {-1234, "N", "-1,234.00"},
        {7, "F1", "7.0"},
        {1, "P0", "100 %"},
        {12345, "G3", "1.23E+04"},
        {-12345, "G", "-12345"},
    });
}

TEST(Format, IntegerItems) {
    // D pads the digits without counting the sign, so -42 with D5 takes six characters. X shows
    // two's complement at the width of the argument's own type, so -1 gives 4, 8 or 16 digits, and
    // FormatArg has to remember that width. The smallest int64 is listed because its magnitude
    // does not fit in an int64 and cannot be had by plain negation.
    ExpectCases({
        {42, "", "42"},
        {42, "D5", "00042"},
        {-42, "D5", "-00042"},
        {0, "D", "0"},
        {std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "", "18446744073709551615"},
        {std::int8_t{-5}, "", "-5"},
        {std::uint8_t{200}, "X", "C8"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {std::int16_t{-1}, "X", "FFFF"},
        {std::int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
    });
}

TEST(Format, CustomPatterns) {
    // Each comma after the last digit place divides by 1000: 1234567 with "0," is 1234.567 and
    // rounds to 1235. Sections stand for positive, negative and zero, and a negative section
    // writes its own sign, hence "(5)". The zero section is chosen after rounding, so 0.001 under
    // "0.0" lands there. A quoted or escaped character is plain text, so "\\%" does not multiply
    // by 100.
    ExpectCases({
        {2.25, "0.#", "2.3"},
        {2.0, "0.#", "2"},
        {0.0, "0.#", "0"},
        {1.5, "0.00", "1.50"},
        {5, "00", "05"},
        {123, "00", "123"},
        {1234567, "#,##0", "1,234,567"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {0, "#,##0", "0"},
        {0, "#", ""},
        {0.5, "0%", "50%"},
        {0.1234, "0.0%", "12.3%"},
        {1234567, "0,", "1235"},
        {1234567890, "#,##0,,", "1,235"},
        {5, "+0;-0;zero", "+5"},
        {-5, "+0;-0;zero", "-5"},
        {0, "+0;-0;zero", "zero"},
        {-5, "0;(0)", "(5)"},
        {0.001, "0.0;;nothing", "nothing"},
        {5, "'#'0 \\%", "#5 %"},
        {12.5, "0.0 m", "12.5 m"},
        // Doubles are first rounded to 15 significant digits, floats to 7, then halves away from zero.
        {0.15, "0.0", "0.2"},
        {2.345, "0.##", "2.35"},
        {123456789.0f, "0", "123456800"},
        // A negative floating-point value rounding to zero keeps its sign; an integer never does.
        {-0.001, "0.00", "-0.00"},
        {-400.0, "0,", "-0"},
        {-400, "0,", "0"},
        {-3, "0.0", "-3.0"},
    });
}

TEST(Format, UnsupportedSpecifiersThrow) {
    // The kind of value decides: D and X need an integer, while R, accepted for a double above, is
    // refused for an integer.
    for (const auto& [value, format] : std::initializer_list<std::pair<FormatArg, const char*>>{
             {1.5, "D2"}, {1.5, "X"}, {1.5, "E2"}, {5, "C"}, {5, "R"}, {5, "E"}})
        EXPECT_EQ(MessageOf<FormatException>([&] { FormatValue(value, format); }), "Format specifier was invalid.")
            << format;
}

TEST(Format, ToStringMatchesFormatItems) {
    EXPECT_EQ(ToString(1234.567, "N2"), Format("{0:N2}", 1234.567));
    EXPECT_EQ(ToString(0.1f), "0.1");
    EXPECT_EQ(ToString(-7), "-7");
    EXPECT_EQ(ToString(std::string("s")), "s");
}

TEST(Parse, Integers) {
    // The smallest int is spelt as a subtraction because 2147483648 by itself does not fit in an
    // int literal.
    const std::initializer_list<std::pair<const char*, int>> good = {
        {"42", 42}, {" \t+7\n", 7}, {"-0", 0}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"0007", 7}};
    for (const auto& [text, expected] : good) {
        // Starts at a value found nowhere in the table, so a call that returned true without
        // writing would be noticed.
        int value = -1;
        EXPECT_TRUE(TryParseInt(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
        EXPECT_EQ(ParseInt(text), expected);
    }
    // These cover a missing digit, a sign in the wrong place, separators, other notations, a value
    // one past the largest int and a digit outside ASCII. A failed call sets the output to 0 and
    // does not leave the -1.
    for (const char* text : {"", " ", "+", "1.0", "1,000", "0x10", "- 5", "5-", "1e3", "2147483648", "٣"}) {
        int value = -1;
        EXPECT_FALSE(TryParseInt(text, value)) << text;
        EXPECT_EQ(value, 0) << text;
    }
    EXPECT_EQ(MessageOf<FormatException>([] { ParseInt("abc"); }), kBadFormat);
    // ParseInt tells overflow from malformed text by its message, where TryParseInt returns false
    // for both.
    EXPECT_EQ(MessageOf<FormatException>([] { ParseInt("-2147483649"); }),
              "Value was either too large or too small for an Int32.");
}

TEST(Parse, FloatingPointNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    // Magnitudes out of range are not errors: 1e400 becomes infinity and 1e-400 becomes 0. Digits
    // beyond the precision of a double are accepted and rounded.
    const std::initializer_list<std::pair<const char*, double>> good = {
        {"1.5", 1.5},      {" -2.5e3 ", -2500}, {".5", 0.5},   {"5.", 5},           {"+1E-2", 0.01},
        {"1e400", inf},    {"-1e400", -inf},    {"1e-400", 0}, {"0.1", 0.1},        {"Infinity", inf},
        {"-infinity", -inf}, {"00012", 12},     {"123456789012345678901234567890", 1.2345678901234568e29}};
    for (const auto& [text, expected] : good) {
        double value = -1;
        EXPECT_TRUE(TryParseDouble(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // NaN is tested apart from the table because it never compares equal, not even to itself.
    double nan = 0;
    EXPECT_TRUE(TryParseDouble("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
    // Hexadecimal floats and the short "inf" are refused here although the C library's strtod
    // takes both, so it could not replace the parser unguarded.
    for (const char* text : {"", ".", "1,5", "abc", "1e", "e5", "1.2.3", "0x1p3", "inf", "1 2", "--1"}) {
        double value = -1;
        EXPECT_FALSE(TryParseDouble(text, value)) << text;
        EXPECT_EQ(value, 0) << text;
    }
    // Floats are read directly, not through a double.
    float f = 0;
    EXPECT_TRUE(TryParseFloat("0.1", f));
    EXPECT_EQ(f, 0.1f);
    // 1e39 fits in a double but is above the largest float, about 3.4e38, so it overflows to
    // infinity and still counts as success.
    EXPECT_TRUE(TryParseFloat("1e39", f));
    EXPECT_EQ(f, std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseFloat(" 2.5 "), 2.5f);
    EXPECT_EQ(MessageOf<FormatException>([] { ParseDouble("1.5x"); }), kBadFormat);
    EXPECT_EQ(MessageOf<FormatException>([] { ParseFloat(""); }), kBadFormat);
}
