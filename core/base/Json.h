#pragma once
// The library's entry to a JSON reader. A value is a tree of objects (members in document order),
// arrays, texts, numbers (integers and floating point), booleans and null; null also stands for none.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ZEV::Base {

using JsonValue = nlohmann::ordered_json;

class Json {
public:
    // Deeper nesting than this is refused, so hostile input cannot exhaust a recursive consumer's stack.
    static constexpr int MaxDepth = 256;

    // None (null) for none, for text that is not JSON and for nesting deeper than MaxDepth.
    static JsonValue Deserialize(const std::optional<std::string>& json);
};

} // namespace ZEV::Base
