// libFuzzer target on the cross-promotion reply parser. A reply gives a definition with no warning, or
// none with the one parse warning (none only when the result is disabled); never a definition from text
// holding a NUL byte; and a definition, written as a reply, reads back equal.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/crosspromo/CrosspromoConnectionDownload.h"
#include "engine/base/Debug.h"
#include "engine/fuzz/Fuzz.h"

namespace {

using ZevCommon::Crosspromo::CrosspromoDefinition;
using ZevCommon::Crosspromo::Connection::CrosspromoConnectionDownload;

bool Parse(const std::string& text, CrosspromoDefinition& definition, std::vector<std::string>& warnings) {
    auto sink = std::make_shared<Engine::CapturingSink>();
    auto previous = Engine::Debug::SetSink(sink);
    const bool parsed = CrosspromoConnectionDownload::TryParseFromJSON(text, definition);
    Engine::Debug::SetSink(previous);
    warnings = sink->Messages(Engine::LogType::Warning);
    return parsed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CrosspromoDefinition definition;
    std::vector<std::string> warnings;
    if (!Parse(text, definition, warnings)) {
        KTVR_FUZZ_REQUIRE(warnings.size() <= 1);
        if (warnings.size() == 1) KTVR_FUZZ_REQUIRE(warnings[0].starts_with("Crosspromo parse exception: "));
        return 0;
    }
    KTVR_FUZZ_REQUIRE(warnings.empty());
    KTVR_FUZZ_REQUIRE(text.find('\0') == std::string::npos);
    KTVR_FUZZ_REQUIRE(std::isfinite(definition.duration));

    const nlohmann::json reply = {{"result",
                                   {{"enabled", true},
                                    {"imageUrl", definition.textureUrl},
                                    {"hrefUrl", definition.clickUrl},
                                    {"campaignId", definition.campaignId},
                                    {"bannerId", definition.bannerId},
                                    {"duration", static_cast<double>(definition.duration)}}}};
    CrosspromoDefinition again;
    KTVR_FUZZ_REQUIRE(Parse(reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict), again, warnings));
    KTVR_FUZZ_REQUIRE(again.textureUrl == definition.textureUrl && again.clickUrl == definition.clickUrl &&
                      again.campaignId == definition.campaignId && again.bannerId == definition.bannerId &&
                      again.duration == definition.duration);
    return 0;
}
