#pragma once
// Numbers to text and composite formatting with the runtime's rules, in the invariant culture ('.'
// decimal point, ',' group separator, groups of three).
//
//   Format("{0} of {1}", 3, 10)        "3 of 10"        {{ and }} are literal braces
//   Format("[{0,5}|{0,-5}]", 42)       "[   42|42   ]"  width counted in UTF-16 code units
//   Format("{0:N0}", 1234.5)           "1,235"
//
// Format items: G (default), R, F, N, P, D and X (integers only), and custom patterns of '0', '#',
// '.', ',' (grouping, or dividing by 1000 right before the point), '%', quoted or \-escaped literals and
// ';' sections (positive;negative;zero). Other standard letters (C, E) are not supported and throw
// FormatException, as does D or X for a floating-point number. A standard item takes at most two
// precision digits; a longer one reads as a custom pattern.
// Texts and bools ignore the item: bools read "True" and "False"; a char is a character, not a number.
//
// Choices, all the runtime's (.NET Core 3.0 and later):
// - G and the default give the shortest text that reads back to the same value, computed from the value's
//   own type (0.1f is "0.1"), in exponent form below 1E-04 and from 1E+17 on (1E+09 for a float):
//   1e-05 is "1E-05", 1e20 is "1E+20", 3.0 is "3".
// - F, N, P and G with a precision work on the exact decimal value of the binary number and round halves
//   away from zero: 2.5 F0 is "3", 0.05 F1 is "0.1" (0.05 is 0.05000000000000000277), 0.15 F1 is "0.1"
//   (0.1499999999999999944).
// - Custom patterns first round a double to 15 significant digits (a float to 7), then halves away from
//   zero, so 0.15 with "0.#" is "0.2".
// - A negative floating-point value that rounds to zero keeps its sign (-0.4 F0 is "-0", -0.0 is "-0");
//   integers never print "-0".
// - P puts a space before the sign (0.5 P0 is "50 %"), a custom '%' does not ("0%" gives "50%").
//
// Parsing (invariant culture): leading and trailing white space, a leading sign, '.' as decimal point, an
// exponent for floating-point numbers, no group separators. A floating-point text beyond the type's range
// reads as an infinity. Parse* throw FormatException.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

template <typename T>
concept FormatInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// One argument of Format. Holds a view of a text argument: it lives only as long as the call.
class FormatArg {
public:
    enum class Kind { Text, Char, Bool, Signed, Unsigned, Float, Double };

    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
    template <typename T>
        requires std::same_as<T, char>
    FormatArg(T c) : kind_(Kind::Char), char_(c) {}
    // A template so that pointers do not turn into bools.
    template <typename T>
        requires std::same_as<T, bool>
    FormatArg(T b) : kind_(Kind::Bool), bool_(b) {}
    template <FormatInteger T>
    FormatArg(T value)
        : kind_(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned), bits_(static_cast<int>(sizeof(T) * 8)) {
        if constexpr (std::is_signed_v<T>)
            signed_ = value;
        else
            unsigned_ = value;
    }
    template <typename T>
        requires std::same_as<T, float> || std::same_as<T, double>
    FormatArg(T value) : kind_(std::same_as<T, float> ? Kind::Float : Kind::Double), double_(value) {}

    Kind kind() const { return kind_; }
    std::string_view text() const { return kind_ == Kind::Char ? std::string_view(&char_, 1) : text_; }
    bool boolValue() const { return bool_; }
    std::int64_t signedValue() const { return signed_; }
    std::uint64_t unsignedValue() const { return unsigned_; }
    // A float argument is held exactly: widening to double loses nothing.
    double floatingValue() const { return double_; }
    int bits() const { return bits_; }

private:
    Kind kind_;
    std::string_view text_;
    char char_ = 0;
    bool bool_ = false;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double double_ = 0;
    int bits_ = 0;
};

// Composite formatting over a list of arguments. Throws FormatException for a malformed format or an index
// past the arguments.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <typename... Args> std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

// One value with one format item ("N2", "0.#", or empty for the default).
std::string FormatValue(const FormatArg& value, std::string_view format = {});

template <typename T>
    requires std::constructible_from<FormatArg, const T&>
std::string ToString(const T& value, std::string_view format = {}) {
    return FormatValue(FormatArg(value), format);
}

// On failure the result is 0 and the call returns false.
bool TryParseInt(std::string_view text, int& result);
bool TryParseFloat(std::string_view text, float& result);
bool TryParseDouble(std::string_view text, double& result);
// "Input string was not in a correct format."; an int out of range throws FormatException with the
// runtime's overflow text.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

} // namespace Engine
