// libFuzzer target on the engine's JSON reader and the core library's entry to it. What is read must be
// what the JSON library accepts, refused only for a NUL byte or nesting past MaxDepth (checked at the
// exact limit by wrapping the read value in arrays), and written text must read back equal.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/Json.h"
#include "engine/base/Exceptions.h"
#include "engine/base/JsonReader.h"
#include "engine/fuzz/Fuzz.h"

namespace {

using Engine::Json;
using Engine::JsonReader;

int Depth(const Json& value) {
    if (!value.is_structured()) return 0;
    int deepest = 0;
    for (const auto& child : value)
        deepest = std::max(deepest, Depth(child));
    return deepest + 1;
}

// A number past the double range reads as infinity, which JSON text cannot hold.
bool Finite(const Json& value) {
    if (value.is_number_float()) return std::isfinite(value.get<double>());
    if (!value.is_structured()) return true;
    for (const auto& child : value)
        if (!Finite(child)) return false;
    return true;
}

std::string Wrapped(std::string_view text, int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') + std::string(text) +
           std::string(static_cast<std::size_t>(levels), ']');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto value = JsonReader::TryParse(text, &error);

    bool threw = false;
    try {
        const Json parsed = JsonReader::Parse(text);
        KTVR_FUZZ_REQUIRE(value && parsed == *value);
    } catch (const Engine::ArgumentException& e) {
        threw = true;
        KTVR_FUZZ_REQUIRE(std::string_view(e.what()).starts_with("JSON parse error: "));
    }
    KTVR_FUZZ_REQUIRE(threw == !value);
    const Json core = ZEV::Base::Json::Deserialize(text);
    KTVR_FUZZ_REQUIRE(value ? core == *value : core.is_null());

    if (!value) {
        KTVR_FUZZ_REQUIRE(!error.empty());
        // Refused text that the library reads: only a NUL byte or depth may be the reason.
        if (text.find('\0') == std::string::npos && Json::accept(text))
            KTVR_FUZZ_REQUIRE(error.find("nesting deeper than") != std::string::npos);
        return 0;
    }
    KTVR_FUZZ_REQUIRE(text.find('\0') == std::string::npos);
    KTVR_FUZZ_REQUIRE(Json::accept(text));
    const int depth = Depth(*value);
    KTVR_FUZZ_REQUIRE(depth <= JsonReader::MaxDepth);

    const std::string written = value->dump(-1, ' ', false, Json::error_handler_t::strict);
    if (Finite(*value)) {
        const auto again = JsonReader::TryParse(written);
        KTVR_FUZZ_REQUIRE(again && *again == *value);
        KTVR_FUZZ_REQUIRE(again->dump() == written);
    }

    KTVR_FUZZ_REQUIRE(JsonReader::TryParse(Wrapped(written, JsonReader::MaxDepth - depth)));
    std::string deepError;
    KTVR_FUZZ_REQUIRE(!JsonReader::TryParse(Wrapped(written, JsonReader::MaxDepth - depth + 1), &deepError));
    KTVR_FUZZ_REQUIRE(deepError.find("nesting deeper than") != std::string::npos);
    return 0;
}
