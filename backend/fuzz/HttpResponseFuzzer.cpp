// libFuzzer target on the upgrade response reader. A response is read only from an "HTTP/" line and
// "name: value" lines; every header of it is found by its name in any case, lower-cased and trimmed, with
// the last value given; a name it lacks is KeyNotFoundException.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "backend/client/HttpResponse.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Text.h"
#include "engine/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Engine::Text;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto response = VessikClient::HttpResponse::Parse(text);
    if (!response) return 0;
    KTVR_FUZZ_REQUIRE(response->ResponseLine().starts_with("HTTP/"));
    const auto lines = Text::Split(Text::Trim(text), '\n', Engine::SplitOptions::RemoveEmptyEntries);
    for (std::size_t i = lines.size(); i-- > 1;) {
        const auto colon = lines[i].find(':');
        KTVR_FUZZ_REQUIRE(colon != std::string::npos);
        const std::string name(Text::Trim(std::string_view(lines[i]).substr(0, colon)));
        const std::string value = Text::ToLowerInvariant(Text::Trim(std::string_view(lines[i]).substr(colon + 1)));
        const std::string& found = response->getHeader(name);
        // Case mapping beyond ASCII need not come back to the same lower case.
        if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            KTVR_FUZZ_REQUIRE(response->getHeader(Text::ToUpperInvariant(name)) == found);
        // Only the last line of a name gives its value.
        bool later = false;
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const auto c = lines[j].find(':');
            later |= Text::ToLowerInvariant(Text::Trim(std::string_view(lines[j]).substr(0, c))) == Text::ToLowerInvariant(name);
        }
        if (!later) KTVR_FUZZ_REQUIRE(found == value);
    }
    // No name holds a line feed.
    bool missing = false;
    try {
        response->getHeader("no\nname");
    } catch (const Engine::KeyNotFoundException&) {
        missing = true;
    }
    KTVR_FUZZ_REQUIRE(missing);
    return 0;
}
