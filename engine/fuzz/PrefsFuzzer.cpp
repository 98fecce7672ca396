// libFuzzer target on the stored preferences' reading of a store's text. A store is read whole or, with
// the "is corrupted" warning, as empty; what a save writes reads back and saves to the same text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/app/Prefs.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReader.h"
#include "engine/fuzz/Fuzz.h"

namespace {

std::filesystem::path folder;

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A memory file system where there is one: every save syncs.
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    folder = base / ("ktvr-prefs-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path store = folder / "prefs.json";
    std::error_code ignored;
    std::filesystem::remove(folder / "prefs.json.corrupt", ignored);
    Write(store, text);

    auto sink = std::make_shared<Engine::CapturingSink>();
    auto previous = Engine::Debug::SetSink(sink);
    Engine::Prefs::UseFile(store);
    Engine::Prefs::HasKey("");
    const auto warnings = sink->Messages(Engine::LogType::Warning);
    KTVR_FUZZ_REQUIRE(warnings.size() <= 1);
    const bool corrupted = warnings.size() == 1;
    if (corrupted) KTVR_FUZZ_REQUIRE(warnings[0].find("' is corrupted (") != std::string::npos);
    // Text that is not JSON is never read as a store.
    if (!Engine::JsonReader::TryParse(text)) KTVR_FUZZ_REQUIRE(corrupted);

    Engine::Prefs::Save();
    const std::string saved = Read(store);
    KTVR_FUZZ_REQUIRE(Engine::JsonReader::TryParse(saved));
    if (corrupted) KTVR_FUZZ_REQUIRE(Read(folder / "prefs.json.corrupt") == text);
    sink->Clear();
    Engine::Prefs::UseFile(store);
    Engine::Prefs::HasKey("");
    KTVR_FUZZ_REQUIRE(sink->Messages(Engine::LogType::Warning).empty());
    Engine::Prefs::Save();
    KTVR_FUZZ_REQUIRE(Read(store) == saved);
    Engine::Debug::SetSink(previous);
    return 0;
}
