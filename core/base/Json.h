#pragma once
// The library's entry to a JSON reader. A value is a tree of objects (members in document order),
// arrays, texts, numbers (integers and floating point), booleans and null; null also stands for none.
// Reading is the engine's JsonReader: linear in the text, nothing but white space after the value.
#include <optional>
#include <string>

#include "engine/base/JsonReader.h"

namespace ZEV::Base {

using JsonValue = Engine::Json;

class Json {
public:
    // Deeper nesting than this is refused, so hostile input cannot exhaust a recursive consumer's stack.
    static constexpr int MaxDepth = Engine::JsonReader::MaxDepth;

    // None (null) for none, for text that is not JSON and for nesting deeper than MaxDepth.
    static JsonValue Deserialize(const std::optional<std::string>& json);
};

} // namespace ZEV::Base
