#pragma once
// The loaded form of a content text: a tree of objects (members in document order, repeats kept),
// arrays, texts, numbers and literals. Built in one pass, in time linear in the text, so the reading
// tables can walk it member by member.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tarsk::Utils {

class ContentJson {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    struct Member;

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double number = 0;
    // A text's value.
    std::string text;
    // An object's members or an array's elements (keys empty).
    std::vector<Member> children;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Float; }
    // The value of a number as a double.
    double AsDouble() const;
    // The last member of that exact name, or nullptr.
    const ContentJson* Find(std::string_view name) const;
    // A number's digits or a text's value, as the discriminator of a polymorphic record sees it; empty
    // for everything else.
    std::string TextForm() const;
    // The JSON type's name, for failure texts.
    std::string_view KindName() const;

    // Throws Engine::FormatException for text that is not JSON and for nesting deeper than
    // ZEV::Base::Json::MaxDepth; the message names the path of the too-deep value.
    static ContentJson Parse(std::string_view text);
    // The same tree from a value of the engine's JSON utility (data assets).
    static ContentJson FromJson(const nlohmann::ordered_json& json);
};

struct ContentJson::Member {
    std::string key;
    ContentJson value;
};

} // namespace Tarsk::Utils
