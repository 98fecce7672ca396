/*
 * Turns single JSON values into C++ values and builds the error texts for those that do not fit.
 * The record and collection templates in the header call the ContentValue readers here and pass
 * down a ReadPath, a chain of stack frames that is turned into text only when something has to be
 * reported. Numbers go through WholeNumber, which decides whether a value fits the target type.
 * Enumeration texts go through ParseEnumText, which gets the names through a lookup function and
 * so needs no knowledge of the enumeration type. Nothing here keeps state between calls.
 */
#include "game/content/ContentReader.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"

namespace Tarsk::Utils {

namespace {

// Folds only A to Z, independent of the locale; bytes outside ASCII have to match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

// A whole number of a JSON number, if it is one within [min, max].
template <class T> std::optional<T> WholeNumber(const ContentJson& json) {
    using Limits = std::numeric_limits<T>;
    switch (json.kind) {
    case ContentJson::Kind::Integer:
        // The limits are widened to 64 bits before comparing, so a large value is refused rather
        // than cut down to fit.
        if (json.integer < static_cast<std::int64_t>(Limits::min()) ||
            json.integer > static_cast<std::int64_t>(Limits::max()))
            return std::nullopt;
        return static_cast<T>(json.integer);
    case ContentJson::Kind::Unsigned:
        if (json.unsignedInteger > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
        return static_cast<T>(json.unsignedInteger);
    // A float counts if it has no fraction: 3.0 gives 3, 3.5 gives none. For int the range runs
    // from -2147483648 up to, but not including, 2147483648. NaN fails the first test, since it is
    // unequal to itself.
    case ContentJson::Kind::Float:
        // The upper bound is exclusive: the maximum of a 64-bit integer is not a double.
        if (std::trunc(json.number) != json.number || json.number < static_cast<double>(Limits::min()) ||
            json.number >= -static_cast<double>(Limits::min()))
            return std::nullopt;
        return static_cast<T>(json.number);
    default:
        return std::nullopt;
    }
}

// Tells two failures apart: a value of the wrong JSON type, and a number that has a fraction or
// lies outside T. The field is assigned only on success.
template <class T> void ReadWhole(T& value, const ContentJson& json, const ReadPath& path) {
    if (!json.IsNumber()) ThrowExpected(path, "a whole number", json);
    const auto whole = WholeNumber<T>(json);
    if (!whole) ThrowRead(path, json.TextForm() + " is not a whole number in range");
    value = *whole;
}

} // namespace

std::string ReadPath::Text() const {
    std::vector<const ReadPath*> frames;
    // Frames point from child to parent, so they are collected innermost first and then written in
    // reverse. The parents must still be alive, which holds while the reads that created them are
    // on the stack.
    for (const ReadPath* frame = this; frame; frame = frame->parent_)
        frames.push_back(frame);
    std::string text;
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        const ReadPath& frame = **it;
        // An index attaches without a dot, and a root frame with an empty key adds nothing: root,
        // "prey", "p1", "lureLevels", 0 becomes "prey.p1.lureLevels[0]".
        if (frame.isIndex_) {
            text += '[' + std::to_string(frame.index_) + ']';
        } else if (!frame.key_.empty()) {
            if (!text.empty()) text += '.';
            text += frame.key_;
        }
    }
    return text;
}

void ThrowRead(const ReadPath& path, std::string_view message) {
    const std::string at = path.Text();
    // The root's path is empty, so a failure there is reported under "content" to keep the message
    // from starting with a colon.
    throw Engine::FormatException((at.empty() ? std::string("content") : at) + ": " + std::string(message));
}

void ThrowExpected(const ReadPath& path, std::string_view expected, const ContentJson& found) {
    ThrowRead(path, "expected " + std::string(expected) + ", found " + std::string(found.KindName()));
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::optional<std::int64_t> LookupEnumName(std::span<const EnumName> names, std::string_view name,
                                           bool ignoreCase) {
    // The exact pass runs over the whole table first, so an exact match wins even if an entry
    // differing only in case stands before it.
    for (const auto& entry : names)
        if (entry.name == name) return entry.value;
    if (ignoreCase)
        for (const auto& entry : names)
            if (EqualsIgnoreCase(entry.name, name)) return entry.value;
    return std::nullopt;
}

// Returns none for blank text, for an unknown name and for a malformed number; the callers decide
// whether that is an error or a warning.
std::optional<std::int64_t> ParseEnumText(std::string_view text, bool ignoreCase,
                                          std::optional<std::int64_t> (*lookup)(std::string_view, bool)) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    if ((text.front() >= '0' && text.front() <= '9') || text.front() == '-' || text.front() == '+') {
        // from_chars accepts a leading minus but not a plus, so the plus is dropped by hand.
        if (text.front() == '+') text.remove_prefix(1);
        std::int64_t number = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        // The number must use up the whole text: "12" passes, while "12a" and values too large for
        // 64 bits give none.
        if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
        return number;
    }
    std::int64_t combined = 0;
    while (true) {
        const auto comma = text.find(',');
        const auto name = Trim(text.substr(0, comma));
        // An empty piece fails the whole text, so "A,,B" and a trailing comma give none, as does
        // one unknown name among known ones.
        const auto value = name.empty() ? std::nullopt : lookup(name, ignoreCase);
        if (!value) return std::nullopt;
        // With A = 1 and B = 4, "A, B" gives 1 | 4 = 5. A single name passes through the same step
        // unchanged, because combined starts at 0.
        combined |= *value;
        if (comma == std::string_view::npos) return combined;
        text.remove_prefix(comma + 1);
    }
}

std::int64_t ReadEnumNumber(const ContentJson& json, const ReadPath& path, std::string_view typeName,
                            std::optional<std::int64_t> (*lookup)(std::string_view, bool)) {
    std::optional<std::int64_t> value;
    if (json.IsNumber()) {
        // Reading as int applies the range check to JSON numbers at once; the text branch below
        // parses 64 bits and needs its own check.
        if (auto whole = WholeNumber<int>(json)) value = *whole;
    } else if (json.kind == ContentJson::Kind::String) {
        value = ParseEnumText(json.text, true, lookup);
        if (value && (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()))
            value.reset();
    } else {
        ThrowExpected(path, typeName, json);
    }
    // Reached by both branches, so a number with a fraction, an unknown name and an out-of-range
    // value share one message.
    if (!value) ThrowRead(path, "\"" + json.TextForm() + "\" is not a value of " + std::string(typeName));
    return *value;
}

std::optional<std::int64_t> ReadDiscriminator(const ContentJson& json, const ReadPath& path,
                                              std::string_view converter, std::string_view member,
                                              std::string_view typeName, bool ignoreCase,
                                              std::optional<std::int64_t> (*lookup)(std::string_view, bool)) {
    // A value that is not an object is an error, whereas a missing or unreadable discriminator
    // only logs a warning and returns none, leaving the caller to fall back to its first kind.
    if (json.kind != ContentJson::Kind::Object) ThrowExpected(path, "an object", json);
    const ContentJson* discriminator = json.Find(member);
    const ReadPath at = path.Member(member);
    if (!discriminator || discriminator->IsNull()) {
        Engine::Debug::LogWarning(std::string(converter) + ".ReadJson: " + at.Text() +
                                  " is missing; read as the first kind");
        return std::nullopt;
    }
    // TextForm puts numbers and texts on one route, so 2 and "2" select the same kind. An array,
    // object or boolean gives empty text, which does not parse and ends in the warning.
    const auto value = ParseEnumText(discriminator->TextForm(), ignoreCase, lookup);
    if (!value)
        Engine::Debug::LogWarning(std::string(converter) + ".ReadJson: " + at.Text() + " \"" +
                                  discriminator->TextForm() + "\" is not a value of " +
                                  std::string(typeName) + "; read as the first kind");
    return value;
}

void ContentValue<bool>::Read(bool& value, const ContentJson& json, const ReadPath& path) {
    // Null is refused here, as it is by the number readers; a field that may be null has to be
    // optional, whose reader handles null first.
    if (json.kind != ContentJson::Kind::Boolean) ThrowExpected(path, "a boolean", json);
    value = json.boolean;
}

void ContentValue<int>::Read(int& value, const ContentJson& json, const ReadPath& path) {
    ReadWhole(value, json, path);
}

void ContentValue<std::int64_t>::Read(std::int64_t& value, const ContentJson& json, const ReadPath& path) {
    ReadWhole(value, json, path);
}

void ContentValue<float>::Read(float& value, const ContentJson& json, const ReadPath& path) {
    if (!json.IsNumber()) ThrowExpected(path, "a number", json);
    value = static_cast<float>(json.AsDouble());
}

void ContentValue<double>::Read(double& value, const ContentJson& json, const ReadPath& path) {
    if (!json.IsNumber()) ThrowExpected(path, "a number", json);
    value = json.AsDouble();
}

void ContentValue<std::string>::Read(std::string& value, const ContentJson& json, const ReadPath& path) {
    // Null clears the text, replacing a creation default. To tell null from an empty text, a field
    // must be an optional string.
    if (json.IsNull()) {
        value.clear();
        return;
    }
    if (json.kind != ContentJson::Kind::String) ThrowExpected(path, "a string", json);
    value = json.text;
}

} // namespace Tarsk::Utils
