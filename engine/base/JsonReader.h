#pragma once
// The one JSON reader of the engine and the libraries above it (stored preferences, stored fields, the
// core library's Json entry). Reading takes time linear in the text: nesting is counted as containers
// open, and an object's keys are found through an index while it is built. Members keep document order;
// of a key given twice the first place and the last value count.
//
// Refused: text that is not one JSON value with nothing but white space around it, a NUL byte anywhere
// (no JSON text holds one), and containers nested deeper than MaxDepth, so hostile input cannot exhaust
// a recursive consumer's stack.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

using Json = nlohmann::ordered_json;

class JsonReader {
public:
    static constexpr int MaxDepth = 256;

    // None for refused text, with the reason in *error when given.
    static std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);
    // Throws ArgumentException("JSON parse error: " + reason).
    static Json Parse(std::string_view text);

    // Appends a member to an object without looking for the key: for keys known to be new, so that
    // writing an object of n members takes time linear in n.
    static void AppendMember(Json& object, std::string key, Json value);

    // Non-finite numbers have no JSON form; they are written and read as the texts "NaN", "Infinity"
    // and "-Infinity".
    static Json NonFiniteToJson(double value);
    static std::optional<double> NonFiniteFromJson(const Json& json);
};

} // namespace Engine
