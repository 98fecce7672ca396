// libFuzzer target on the kerning readers: KTVR_FUZZ_FORM 1 reads the input as the token form, 2 as the
// XML table dump. Problems are the documented warnings, a table never holds more than maxPairs stores,
// and the build's time is bounded by its text (the run's timeout).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Debug.h"
#include "engine/fuzz/Fuzz.h"
#include "engine/scene/Object.h"
#include "engine/scene/TextAsset.h"
#include "ui/text/KerningTable.h"

namespace {

bool Documented(std::string_view warning) {
    for (std::string_view known : {"Corrupt kerning data in fuzz: ", "Error: XML file fuzz is not well-formed: ",
                                   "Error: cmap table missing in XML File !", "Key map not found !",
                                   "Error: Key map not found !", "Unknown kerning format !"})
        if (warning.starts_with(known)) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ZEV::Common;
    auto asset = Engine::Object::Create<Engine::TextAsset>(std::string(reinterpret_cast<const char*>(data), size));
    asset->SetName("fuzz");
    auto sink = std::make_shared<Engine::CapturingSink>();
    auto previous = Engine::Debug::SetSink(sink);
#if KTVR_FUZZ_FORM == 1
    KerningTable table(asset, Platform::Windows, Compression::Super);
#else
    KerningTable table(asset, Platform::Windows, Compression::None);
#endif
    Engine::Debug::SetSink(previous);
    Engine::Object::DestroyImmediate(asset);

    for (const std::string& warning : sink->Messages(Engine::LogType::Warning))
        KTVR_FUZZ_REQUIRE(Documented(warning));
    KTVR_FUZZ_REQUIRE(table.Count() >= 0 && table.Count() <= KerningTable::maxPairs);
    // A build stopped inside the character map keeps codes whose indices pass the glyph count.
    for (const auto& [code, index] : table.codeToIdx())
        if (index >= 0 && index < table.glyphCount() && table.storeMode() == StoreMode::Array &&
            static_cast<std::size_t>(index) < table.kerningTable().size())
            KTVR_FUZZ_REQUIRE(table.GetKerningPair(code, code) ==
                              (table.kerningTable()[static_cast<std::size_t>(index)].empty()
                                   ? KerningPairValue()
                                   : table.kerningTable()[static_cast<std::size_t>(index)][static_cast<std::size_t>(index)]));
    return 0;
}
