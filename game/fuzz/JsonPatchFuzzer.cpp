// libFuzzer target on JSON patches: the input is a document, a NUL byte, then a patch. A patch is applied
// or refused with FormatException or ArgumentException; the result is JSON the engine reads, within the
// bound of twice the values of the document and the patch; an empty patch writes the document as it
// reads, and that text patches to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/Json.h"
#include "engine/base/Exceptions.h"
#include "engine/base/JsonReader.h"
#include "engine/fuzz/Fuzz.h"
#include "game/content/JsonPatch.h"

namespace {

std::size_t CountValues(const Engine::Json& value) {
    std::size_t count = 1;
    if (value.is_structured())
        for (const auto& child : value)
            count += CountValues(child);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string document(input.substr(0, nul));
    const std::string patch(nul == std::string_view::npos ? std::string_view("[]") : input.substr(nul + 1));
    std::string result;
    try {
        result = Tarsk::Utils::JsonPatch().Patch(document, patch);
    } catch (const Engine::ArgumentException&) {
        return 0;
    } catch (const Engine::FormatException&) {
        return 0;
    }
    const auto patched = Engine::JsonReader::TryParse(result);
    KTVR_FUZZ_REQUIRE(patched);
    const auto original = ZEV::Base::Json::Deserialize(document);
    KTVR_FUZZ_REQUIRE(!original.is_null());
    const std::size_t limit = 2 * (CountValues(original) + CountValues(ZEV::Base::Json::Deserialize(patch)));
    KTVR_FUZZ_REQUIRE(CountValues(*patched) <= limit);

    const std::string plain = Tarsk::Utils::JsonPatch().Patch(document, "[]");
    KTVR_FUZZ_REQUIRE(plain == original.dump(-1, ' ', false, Engine::Json::error_handler_t::replace));
    KTVR_FUZZ_REQUIRE(Tarsk::Utils::JsonPatch().Patch(result, "[]") == result);
    return 0;
}
