/*
 * Converts numbers, text and booleans to strings under format specifiers, and parses numbers back
 * from text. FormatList copies the literal parts of a composite format and hands each item to
 * FormatValue, which picks a path by the argument's kind. A specifier is read either as a standard
 * letter with a precision or as a custom digit pattern. Most numeric paths turn the value into
 * decimal digits with a scale, round those, and then lay them out. Bad formats throw
 * FormatException, while the Try parsers report failure by returning false with a zero result.
 */
#include "engine/base/Format.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace Engine {

namespace {

const char* const kBadSpecifier = "Format specifier was invalid.";
const char* const kIndexOutOfRange =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

// A decimal number: value = 0.digits * 10^scale. Digits carry no leading or trailing zeros; zero has none.
struct Number {
    // Most significant digit first: 1250 is "125" with scale 4, and 0.05 is "5" with scale -1.
    std::string digits;
    // May be negative or exceed the digit count; the layout code fills such gaps with zeros.
    int scale = 0;
    bool negative = false;
    bool floating = false; // floating-point values keep the sign of a zero
};

// Dropping zeros at the end leaves the value unchanged because the scale counts from the front.
// Resetting the scale of an empty number gives zero a single form, which the layout code relies
// on.
void StripTrailingZeros(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

// Takes the sign separately so that the most negative 64-bit value still has a representable
// magnitude. Zero returns early with no digits and no sign.
Number FromInteger(std::uint64_t magnitude, bool negative) {
    Number n;
    if (magnitude == 0) return n;
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    n.digits.assign(buffer, end);
    // Must be set before the zeros are stripped: 1200 has scale 4 and then keeps the digits "12".
    n.scale = static_cast<int>(n.digits.size());
    n.negative = negative;
    StripTrailingZeros(n);
    return n;
}

// Reads "int.frac" text of a non-negative number into digits and scale.
Number FromFixedText(std::string_view text, bool negative) {
    Number n;
    n.floating = true;
    n.negative = negative;
    const std::size_t point = text.find('.');
    const std::size_t intLength = point == std::string_view::npos ? text.size() : point;
    std::string all(text.substr(0, intLength));
    if (point != std::string_view::npos) all.append(text.substr(point + 1));
    // All-zero text gives npos here, which the minimum turns into "drop everything". For "0.05"
    // the joined digits are "005", two are leading zeros, and the scale becomes 1 - 2 = -1.
    const std::size_t leading = std::min(all.find_first_not_of('0'), all.size());
    n.digits = all.substr(leading);
    n.scale = static_cast<int>(intLength) - static_cast<int>(leading);
    StripTrailingZeros(n);
    return n;
}

// Every digit of a finite double: its binary fraction has at most 1074 decimal places.
Number ExactDigits(double value) {
    // signbit also sees the sign of negative zero, which a comparison with 0 would miss.
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0) return FromFixedText("0", negative);
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    // frexp puts the magnitude in [0.5, 1) times 2^exponent, so with 53 significant bits the
    // lowest bit is worth at least 2^(exponent - 53) and needs at most 53 - exponent decimal
    // places. For 0.1 the exponent is -3, giving 56 places. Large values need none, and subnormals
    // stop at 1074.
    const int places = std::clamp(53 - exponent, 0, 1074);
    // Holds the longest cases: 309 integer digits with no places, or "0." followed by 1074 places.
    std::array<char, 1500> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::fixed, places)
                         .ptr;
    return FromFixedText(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())),
                         negative);
}

// The shortest digits that read back to the same value of the value's own type.
template <typename T> Number ShortestDigits(T value) {
    Number n;
    n.floating = true;
    n.negative = std::signbit(value);
    const T magnitude = std::fabs(value);
    if (magnitude == 0) return n;
    char buffer[64];
    // Without a precision argument, to_chars writes the shortest text that round-trips for type T,
    // so float and double must not be mixed here.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') n.digits += c;
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a minus sign but not a plus sign, so the plus is stepped over.
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    // Scientific text has one digit before the point while Number has none, hence the extra one:
    // 1500 is "1.5e+03", which becomes digits "15" with scale 4.
    n.scale = exponent + 1;
    StripTrailingZeros(n);
    return n;
}

// Keeps the first `keep` digits, rounding half away from zero on the digits dropped.
void Round(Number& n, int keep) {
    if (keep >= static_cast<int>(n.digits.size())) return;
    // The test on keep has to come first, since it guards the index.
    const bool up = keep >= 0 && n.digits[static_cast<std::size_t>(keep)] >= '5';
    n.digits.resize(static_cast<std::size_t>(std::max(keep, 0)));
    if (up) {
        while (!n.digits.empty() && n.digits.back() == '9') n.digits.pop_back();
        // Every kept digit was a 9, or none was kept, so the carry creates a new leading digit.
        // For 9.96 with keep 2, "99" empties and becomes "1" with scale 2, which is 10.
        if (n.digits.empty()) {
            n.digits = "1";
            n.scale += 1;
        } else {
            ++n.digits.back();
        }
    }
    StripTrailingZeros(n);
    // An integer that rounds to zero loses its sign; a floating-point value keeps it and can print
    // as -0.00.
    if (n.digits.empty() && !n.floating) n.negative = false;
}

// Positions outside the stored digits read as '0' on both sides, which restores stripped trailing
// zeros and supplies the zeros after the point in numbers such as 0.05.
char DigitAt(const Number& n, int index) {
    return index >= 0 && index < static_cast<int>(n.digits.size()) ? n.digits[static_cast<std::size_t>(index)]
                                                                    : '0';
}

// minDigits is a minimum: with 2, an exponent of 5 gives "E+05" and one of 123 gives "E+123".
void AppendExponent(std::string& out, int exponent, char letter, int minDigits) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// Integer part, then `decimals` places; grouping puts ',' between groups of three integer digits.
void AppendFixed(std::string& out, const Number& n, int decimals, bool grouping) {
    if (n.scale > 0) {
        for (int i = 0; i < n.scale; ++i) {
            // A comma goes before a digit when the count of integer digits still to come is a
            // multiple of three. With scale 7 that happens at i = 1 and i = 4, as in 1,234,567.
            if (grouping && i > 0 && (n.scale - i) % 3 == 0) out += ',';
            out += DigitAt(n, i);
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // Starts at n.scale, the first digit after the point. With scale -1 the first index is -1,
        // which DigitAt reads as '0'.
        for (int i = 0; i < decimals; ++i) out += DigitAt(n, n.scale + i);
    }
}

// The general form: plain digits, or one digit, the rest and an exponent when the number has more
// integer digits than maxDigits or is below 1E-04.
void AppendGeneral(std::string& out, const Number& n, int maxDigits, char exponentLetter) {
    int position = n.scale;
    // 0.0001 has scale -3 and stays plain, while 0.00001 has scale -4 and prints as 1E-05.
    const bool scientific = position > maxDigits || position < -3;
    if (scientific) position = 1;
    std::size_t next = 0;
    // Yields zeros once the digits run out, so "12" with scale 4 prints as 1200.
    auto take = [&] { return next < n.digits.size() ? n.digits[next++] : '0'; };
    if (position > 0) {
        for (; position > 0; --position) out += take();
    } else {
        out += '0';
    }
    // A whole number gets no point, since no digits remain and position has reached 0.
    if (next < n.digits.size() || position < 0) {
        out += '.';
        for (; position < 0; ++position) out += '0';
        while (next < n.digits.size()) out += n.digits[next++];
    }
    if (scientific) AppendExponent(out, n.scale - 1, exponentLetter, 2);
}

struct Standard {
    char letter = 0; // upper case
    bool lower = false;
    // -1 means no precision was given, which differs from an explicit 0; parsed values run from 0
    // to 99.
    int precision = -1;
};

// A standard item is one letter and at most two precision digits; anything else is a custom pattern.
bool ParseStandard(std::string_view format, Standard& out) {
    if (format.empty()) {
        out.letter = 'G';
        return true;
    }
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) || format.size() > 3) return false;
    for (char d : format.substr(1))
        if (d < '0' || d > '9') return false;
    out.letter = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    out.lower = c >= 'a';
    if (format.size() > 1) {
        out.precision = 0;
        for (char d : format.substr(1)) out.precision = out.precision * 10 + (d - '0');
    }
    return true;
}

// F, N, P and G with a precision, shared by integers and floating-point numbers.
std::string FormatNumber(Number n, const Standard& spec) {
    std::string out;
    switch (spec.letter) {
    case 'F':
    case 'N': {
        const int decimals = spec.precision < 0 ? 2 : spec.precision;
        // The digits to keep are the integer digits (scale) plus the decimals. Scale must be read
        // before Round, which may raise it on a carry.
        Round(n, n.scale + decimals);
        if (n.negative) out += '-';
        AppendFixed(out, n, decimals, spec.letter == 'N');
        return out;
    }
    case 'P': {
        const int decimals = spec.precision < 0 ? 2 : spec.precision;
        // Multiplies by 100 by moving the point: 0.256 prints as "25.60 %". Zero is left out
        // because its scale has to stay 0.
        if (!n.digits.empty()) n.scale += 2;
        Round(n, n.scale + decimals);
        if (n.negative) out += '-';
        AppendFixed(out, n, decimals, true);
        out += " %";
        return out;
    }
    case 'G':
        // Precision counts significant digits here. 1234 with G2 keeps "12", and since scale 4
        // exceeds 2 it prints as 1.2E+03.
        Round(n, spec.precision);
        if (n.negative) out += '-';
        AppendGeneral(out, n, spec.precision, spec.lower ? 'e' : 'E');
        return out;
    }
    throw FormatException(kBadSpecifier);
}

// Steps over a quoted literal or an escaped character that starts with ch (already read).
bool SkipLiteral(std::string_view f, std::size_t& src, char ch) {
    if (ch == '\'' || ch == '"') {
        while (src < f.size() && f[src++] != ch) {
        }
        return true;
    }
    if (ch == '\\') {
        if (src < f.size()) ++src;
        return true;
    }
    return false;
}

// Start of a ';' section of a custom pattern (1 negative, 2 zero), or 0 when that section is absent or
// empty, so the first section serves.
std::size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    for (std::size_t src = 0; src < f.size();) {
        const char ch = f[src++];
        if (SkipLiteral(f, src, ch)) continue;
        switch (ch) {
        case ';':
            if (--section != 0) break;
            return src < f.size() && f[src] != ';' ? src : 0;
        default:
            break;
        }
    }
    return 0;
}

// A custom pattern, laid out as the runtime does: first measure the section (placeholders, point,
// grouping, scaling), round the number to what it shows, then walk the section again emitting digits.
std::string FormatCustom(Number number, std::string_view f) {
    constexpr int kNone = std::numeric_limits<int>::max();
    // Zero is tested before the sign, so a negative zero goes to the zero section.
    std::size_t section = FindSection(f, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount, scaleAdjust;
    bool thousandSeps;
    // Runs a second time if rounding turns the number into zero and zero has a different section.
    // By then the digits are empty, so the scaling is not applied twice.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = kNone;
        lastDigit = 0;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scaleAdjust = 0;
        for (std::size_t src = section; src < f.size() && f[src] != ';';) {
            const char ch = f[src++];
            if (SkipLiteral(f, src, ch)) continue;
            switch (ch) {
            case '#':
                ++digitCount;
                break;
            case '0':
                // Holds the index of the first '0' placeholder and lastDigit the count up to and
                // including the last one; between them zeros are mandatory.
                if (firstDigit == kNone) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // Commas before the first placeholder or after the point have no effect.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        // A run of commas at one spot is counted, while a comma at a new spot
                        // proves that the earlier one meant grouping. So "#,##0," both groups and
                        // divides by 1000, and "0,," divides by 1000000.
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            default:
                break;
            }
        }
        // Without a point, all placeholders belong to the integer part.
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas right before the point divide by 1000 each; elsewhere they ask for grouping.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!number.digits.empty()) {
            number.scale += scaleAdjust;
            // digitCount - decimalPos is the number of decimal placeholders, so rounding matches
            // what the pattern can show. Scaling has to come first, as it changes which digits are
            // visible.
            Round(number, number.scale + digitCount - decimalPos);
            if (number.digits.empty()) {
                const std::size_t zeroSection = FindSection(f, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!number.floating) number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // From here both limits are measured from the point: firstDigit is how many integer places are
    // mandatory, and lastDigit is minus the number of mandatory decimals. For "#,##0.0#" they are
    // 1 and -1.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    // Position of the next digit: 1 is the units place, 0 the first decimal place, and lower
    // values lie further right.
    int digPos = std::max(number.scale, decimalPos);
    // Positive when the number has more integer digits than there are integer placeholders,
    // negative when that many placeholders come before its first digit.
    int adjust = number.scale - decimalPos;

    // Digit positions (counted from the point) after which a separator goes, largest last.
    std::vector<int> groups;
    if (thousandSeps) {
        // The count of integer digits that will be printed, including mandatory zeros. For 1234567
        // it is 7, so separators follow positions 3 and 6.
        const int shown = std::max(firstDigit, digPos + std::min(adjust, 0));
        for (int total = 3; shown > total; total += 3) groups.push_back(total);
    }

    std::string out;
    std::size_t next = 0;
    const std::string& digits = number.digits;
    // Must run before digPos is lowered, because the comma is written after the digit at one
    // position above a group boundary: position 7 for boundary 6.
    auto emit = [&](char c) {
        out += c;
        if (thousandSeps && digPos > 1 && !groups.empty() && digPos == groups.back() + 1) {
            out += ',';
            groups.pop_back();
        }
    };
    bool decimalWritten = false;
    for (std::size_t src = section; src < f.size() && f[src] != ';';) {
        const char ch = f[src++];
        // Integer digits beyond the placeholders all go out at the first placeholder.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // Also brings digPos down to 0 for a pattern that starts with the point, so 12.5 under
            // ".00" gives 12.50.
            for (; adjust > 0; --adjust, --digPos) emit(next < digits.size() ? digits[next++] : '0');
        }
        switch (ch) {
        case '#':
        case '0': {
            char c = 0;
            // This placeholder lies before the number's first digit and prints a zero just where
            // one is mandatory. For 5 under "#00", '#' prints nothing, the first '0' prints 0 and
            // the second prints 5.
            if (adjust < 0) {
                ++adjust;
                c = digPos <= firstDigit ? '0' : 0;
            } else {
                // After the last digit, zeros continue up to the last mandatory place: 1.5 under
                // "0.0##" stays 1.5.
                c = next < digits.size() ? digits[next++] : digPos > lastDigit ? '0' : 0;
            }
            if (c) emit(c);
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break;
            // The point needs a mandatory decimal or a remaining digit after it, so 3 under "0.##"
            // prints as 3 without a trailing point.
            if (lastDigit < 0 || (decimalPos < digitCount && next < digits.size())) {
                out += '.';
                decimalWritten = true;
            }
            break;
        case '%':
            out += '%';
            break;
        // Commas already took effect in the measuring pass and print nothing themselves.
        case ',':
            break;
        case '\'':
        case '"':
            while (src < f.size() && f[src] != ch) out += f[src++];
            if (src < f.size()) ++src;
            break;
        case '\\':
            if (src < f.size()) out += f[src++];
            break;
        default:
            out += ch;
            break;
        }
    }
    // A negative section of its own replaces the minus sign: -5 under "0;(0)" gives (5). The last
    // test avoids a lone "-" when a value rounded to zero printed nothing.
    if (number.negative && section == 0 && (number.scale != 0 || !out.empty())) out.insert(0, "-");
    return out;
}

// bits is the width of the argument's type and matters for hexadecimal output of negative values.
std::string FormatIntegerValue(std::uint64_t magnitude, bool negative, int bits, std::string_view format) {
    Standard spec;
    if (!ParseStandard(format, spec)) return FormatCustom(FromInteger(magnitude, negative), format);
    switch (spec.letter) {
    case 'G':
        if (spec.precision <= 0) return (negative ? "-" : "") + std::to_string(magnitude);
        return FormatNumber(FromInteger(magnitude, negative), spec);
    case 'D': {
        std::string digits = std::to_string(magnitude);
        // Precision counts digits without the sign, so -5 with D3 gives -005.
        if (static_cast<int>(digits.size()) < spec.precision) digits.insert(0, spec.precision - digits.size(), '0');
        return (negative ? "-" : "") + digits;
    }
    case 'X': {
        // Negative numbers show their two's complement in the width of their type.
        std::uint64_t bitsValue = negative ? (~magnitude + 1) : magnitude;
        // Shifting a 64-bit value by 64 is undefined, so full-width values skip the mask. With 8
        // bits, -1 becomes FF.
        if (bits < 64) bitsValue &= (std::uint64_t{1} << bits) - 1;
        char buffer[20];
        std::string digits(buffer, std::to_chars(buffer, buffer + sizeof buffer, bitsValue, 16).ptr);
        if (!spec.lower)
            for (char& c : digits) c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
        if (static_cast<int>(digits.size()) < spec.precision) digits.insert(0, spec.precision - digits.size(), '0');
        return digits;
    }
    default:
        return FormatNumber(FromInteger(magnitude, negative), spec);
    }
}

template <typename T> std::string FormatFloatingValue(T value, std::string_view format) {
    // Handled before the format is looked at, because these values have no digits; even an invalid
    // specifier is ignored for them.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    constexpr bool isFloat = std::same_as<T, float>;
    Standard spec;
    if (!ParseStandard(format, spec)) {
        Number n = ExactDigits(value);
        // Custom patterns see at most 7 or 15 significant digits, which hides the binary tail of
        // values such as 0.1 however many places the pattern has.
        Round(n, isFloat ? 7 : 15);
        return FormatCustom(std::move(n), format);
    }
    switch (spec.letter) {
    case 'G':
    case 'R':
        if (spec.letter == 'R' || spec.precision <= 0) {
            const Number n = ShortestDigits(value);
            std::string out = n.negative ? "-" : "";
            // The limit is at least the digit count, so G and R do not round. With a limit of 17,
            // 1E16 (scale 17) prints in full and 1E17 as 1E+17.
            AppendGeneral(out, n, std::max(static_cast<int>(n.digits.size()), isFloat ? 9 : 17),
                          spec.lower ? 'e' : 'E');
            return out;
        }
        // Uses the exact digits, so rounding follows the stored value: 1.005 is held slightly
        // below that and gives 1.00 with F2.
        return FormatNumber(ExactDigits(value), spec);
    case 'F':
    case 'N':
    case 'P':
        return FormatNumber(ExactDigits(value), spec);
    default:
        throw FormatException(kBadSpecifier);
    }
}

[[noreturn]] void FormatError() { throw FormatException(); }

} // namespace

// Text, characters and booleans ignore the format, so an invalid one raises no error for them.
std::string FormatValue(const FormatArg& value, std::string_view format) {
    switch (value.kind()) {
    case FormatArg::Kind::Text:
    case FormatArg::Kind::Char:
        return std::string(value.text());
    case FormatArg::Kind::Bool:
        return value.boolValue() ? "True" : "False";
    case FormatArg::Kind::Signed: {
        const std::int64_t v = value.signedValue();
        // Negating in unsigned arithmetic avoids signed overflow for the most negative 64-bit
        // value.
        const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        return FormatIntegerValue(magnitude, v < 0, value.bits(), format);
    }
    case FormatArg::Kind::Unsigned:
        return FormatIntegerValue(value.unsignedValue(), false, value.bits(), format);
    case FormatArg::Kind::Float:
        // Narrowing back to float matters for the shortest digits: 0.1f prints as 0.1, not as the
        // longer digits of its double value.
        return FormatFloatingValue(static_cast<float>(value.floatingValue()), format);
    case FormatArg::Kind::Double:
        return FormatFloatingValue(value.floatingValue(), format);
    }
    return {};
}

namespace {

// Copies text up to a lone `stop` brace (left at pos), turning doubled braces into one; the other
// brace alone is malformed. Returns false at the end of the format.
bool CopyEscaped(std::string_view format, std::size_t& pos, char stop, std::string& out) {
    while (pos < format.size()) {
        const char ch = format[pos++];
        if (ch == '{' || ch == '}') {
            // Doubling is tested before stop, so in "{0:0}}}" the first two closing braces give a
            // literal '}' in the item format and the third ends the item.
            if (pos < format.size() && format[pos] == ch) {
                ++pos;
            } else if (ch == stop) {
                // Steps back so that the caller finds the brace itself at pos.
                --pos;
                return true;
            } else {
                FormatError();
            }
        }
        out += ch;
    }
    return false;
}

} // namespace

// Follows the runtime's parser: the argument index is checked as soon as it is read, spaces may follow the
// index and the width, and braces inside an item's format must be doubled.
std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    // Keeps readNumber within int: it stops once the value reaches the limit, so the result is at
    // most 9999999. A digit left over after a width then fails the closing brace check.
    constexpr int kLimit = 1000000;
    std::string out;
    std::size_t pos = 0;
    const std::size_t len = format.size();
    char ch = 0;
    // Digits at pos (the first already checked), leaving ch at the character after them.
    auto readNumber = [&] {
        int value = 0;
        do {
            value = value * 10 + (ch - '0');
            // The end of the format right after a number is malformed, since an item still needs
            // its '}'.
            if (++pos == len) FormatError();
            ch = format[pos];
        } while (ch >= '0' && ch <= '9' && value < kLimit);
        return value;
    };
    while (CopyEscaped(format, pos, '{', out)) {
        ++pos; // '{'
        if (pos == len || (ch = format[pos]) < '0' || ch > '9') FormatError();
        const int index = readNumber();
        // Comes before the width and item format are parsed, so a bad index is reported ahead of
        // later syntax errors.
        if (static_cast<std::size_t>(index) >= args.size()) throw FormatException(kIndexOutOfRange);

        while (pos < len && (ch = format[pos]) == ' ') ++pos;
        bool left = false;
        int width = 0;
        if (ch == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ') ++pos;
            if (pos == len) FormatError();
            ch = format[pos];
            if (ch == '-') {
                // A minus sign selects left alignment and is not part of the width.
                left = true;
                if (++pos == len) FormatError();
                ch = format[pos];
            }
            if (ch < '0' || ch > '9') FormatError();
            width = readNumber();
        }
        while (pos < len && (ch = format[pos]) == ' ') ++pos;

        std::string itemFormat;
        if (ch == ':') {
            ++pos;
            // False means the format ended before the item's closing brace.
            if (!CopyEscaped(format, pos, '}', itemFormat)) FormatError();
            ch = format[pos];
        }
        if (ch != '}') FormatError();
        ++pos;

        const std::string text = FormatValue(args[static_cast<std::size_t>(index)], itemFormat);
        // Width is a minimum measured by Text::Length rather than in bytes; longer text is not
        // cut.
        const int padding = width - Text::Length(text);
        if (!left && padding > 0) out.append(static_cast<std::size_t>(padding), ' ');
        out += text;
        if (left && padding > 0) out.append(static_cast<std::size_t>(padding), ' ');
    }
    return out;
}

namespace {

bool IsParseSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimParseSpace(std::string_view text) {
    while (!text.empty() && IsParseSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsParseSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Removes at most one sign, so the second sign in "+-5" stays behind and fails as a non-digit.
bool TakeSign(std::string_view& text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        const bool negative = text[0] == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

// Keeps overflow apart from bad syntax so that ParseInt can choose its message.
enum class IntParse { Ok, Malformed, Overflow };

IntParse ParseIntText(std::string_view text, int& result) {
    result = 0;
    text = TrimParseSpace(text);
    const bool negative = TakeSign(text);
    if (text.empty()) return IntParse::Malformed;
    // The negative side reaches one further: 2147483648 is accepted after a minus sign but
    // overflows without one.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                        : std::numeric_limits<int>::max();
    std::int64_t value = 0;
    bool overflow = false;
    for (char c : text) {
        if (c < '0' || c > '9') return IntParse::Malformed;
        // Accumulation stops after the first overflow so that value itself cannot overflow, but
        // the loop goes on checking characters: "99999999999x" is malformed, not too large.
        if (!overflow) {
            value = value * 10 + (c - '0');
            overflow = value > limit;
        }
    }
    if (overflow) return IntParse::Overflow;
    result = static_cast<int>(negative ? -value : value);
    return IntParse::Ok;
}

bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) { return Text::EqualsIgnoreCase(a, b); }

// digits [. digits] [e [sign] digits], at least one mantissa digit; from_chars does the rounding.
template <typename T> bool ParseFloating(std::string_view text, T& result) {
    result = 0;
    text = TrimParseSpace(text);
    const bool negative = TakeSign(text);
    if (EqualsAsciiIgnoreCase(text, "Infinity")) {
        result = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    // A sign before NaN is accepted and dropped.
    if (EqualsAsciiIgnoreCase(text, "NaN")) {
        result = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    std::size_t i = 0;
    // Advances the shared index i over digits and returns how many it passed.
    auto digitsFrom = [&](std::size_t start) {
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - start;
    };
    const std::size_t intDigits = digitsFrom(i);
    std::size_t fracDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fracDigits = digitsFrom(i);
    }
    // Accepts "5." and ".5" but rejects a lone point.
    if (intDigits + fracDigits == 0) return false;
    const std::size_t mantissaEnd = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // An exponent mark needs digits, so "1e" and "1e+" fail.
        if (digitsFrom(i) == 0) return false;
    }
    if (i != text.size()) return false;

    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves value unchanged in this case and does not tell too large from too small,
    // so the size is worked out from the text.
    if (error == std::errc::result_out_of_range) {
        // Beyond the range: an infinity when the magnitude is at least 1, else zero.
        const std::string_view mantissa = text.substr(0, mantissaEnd);
        const std::size_t firstNonZero = mantissa.find_first_not_of("0.");
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        // Same meaning as a Number scale: "123" gives 3 and "0.001" gives -2. Adding the exponent,
        // "1e999" reaches 1000 and becomes infinity, while "1e-999" reaches -998 and becomes zero.
        long long magnitude = firstNonZero < point ? static_cast<long long>(point - firstNonZero)
                                                   : -static_cast<long long>(firstNonZero - point - 1);
        if (mantissaEnd < text.size()) {
            std::string_view exponent = text.substr(mantissaEnd + 1);
            const bool negativeExponent = TakeSign(exponent);
            long long e = 0;
            // The cap keeps an exponent with very many digits from overflowing.
            for (char c : exponent) e = std::min(e * 10 + (c - '0'), 1000000000LL);
            magnitude += negativeExponent ? -e : e;
        }
        value = magnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
    } else if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    // The sign is applied last, so "-0" yields negative zero.
    result = negative ? -value : value;
    return true;
}

} // namespace

// On failure the result is 0, not its previous value.
bool TryParseInt(std::string_view text, int& result) { return ParseIntText(text, result) == IntParse::Ok; }
bool TryParseFloat(std::string_view text, float& result) { return ParseFloating(text, result); }
bool TryParseDouble(std::string_view text, double& result) { return ParseFloating(text, result); }

int ParseInt(std::string_view text) {
    int result = 0;
    switch (ParseIntText(text, result)) {
    case IntParse::Ok:
        return result;
    case IntParse::Overflow:
        throw FormatException("Value was either too large or too small for an Int32.");
    case IntParse::Malformed:
        break;
    }
    // Malformed text gets the default message, unlike the range error above.
    throw FormatException();
}

// Text beyond the type's range does not throw; it returns an infinity or zero, as ParseFloating
// decides.
float ParseFloat(std::string_view text) {
    float result = 0;
    if (!TryParseFloat(text, result)) throw FormatException();
    return result;
}

double ParseDouble(std::string_view text) {
    double result = 0;
    if (!TryParseDouble(text, result)) throw FormatException();
    return result;
}

} // namespace Engine
