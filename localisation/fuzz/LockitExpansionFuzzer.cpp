// libFuzzer target on the expansion of lockit references. The input is the text, a NUL byte, then the
// lockits as lines "id=text". Expansion always ends (the run's timeout), grows no text past the larger
// of the input and MaxTextBytes, and, where no lockit holds a brace or a colon, equals a plain
// left-to-right replacement of the references.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Debug.h"
#include "engine/fuzz/Fuzz.h"
#include "localisation/ILockitManager.h"
#include "localisation/LockitProcessor.h"

namespace {

using ZEV::LockitManager::LockitProcessor;

class Texts final : public ZEV::LockitManager::ILockitManager {
public:
    std::map<std::string, std::string> texts;
    std::string Language() const override { return "en"; }
    Engine::Task<> Initialize() override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> LoadRemote() override { return Engine::Task<>::CompletedTask(); }
    std::string GetLockit(const std::optional<std::string>& id) const override {
        const auto found = id ? texts.find(*id) : texts.end();
        return found == texts.end() ? std::string() : found->second;
    }
};

// The expansion when no inserted text can hold or complete a reference.
std::string Plain(std::string text, const Texts& texts) {
    std::size_t from = 0;
    for (int replacements = 0;; ++replacements) {
        const std::size_t open = text.find("{:", from);
        if (open == std::string::npos || open + 2 >= text.size()) break;
        const std::size_t close = text.find('}', open + 1);
        if (close == std::string::npos) break;
        if (replacements == LockitProcessor::MaxReplacements) break;
        const std::string value = texts.GetLockit(text.substr(open + 2, close - open - 2));
        if (text.size() - (close + 1 - open) + value.size() > LockitProcessor::MaxTextBytes) break;
        text.replace(open, close + 1 - open, value);
        // An empty text may leave a "{" just before the reference followed by a ':'.
        if (open > from) from = open - 1;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string text(input.substr(0, nul));
    auto manager = std::make_shared<Texts>();
    bool plain = true;
    if (nul != std::string_view::npos) {
        std::string_view lines = input.substr(nul + 1);
        while (!lines.empty()) {
            const std::size_t end = lines.find('\n');
            const std::string_view line = lines.substr(0, end);
            const std::size_t equals = line.find('=');
            if (equals != std::string_view::npos) {
                std::string value(line.substr(equals + 1));
                plain &= value.find_first_of("{:}") == std::string::npos;
                manager->texts[std::string(line.substr(0, equals))] = std::move(value);
            }
            lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
        }
    }

    auto sink = std::make_shared<Engine::CapturingSink>();
    auto previous = Engine::Debug::SetSink(sink);
    const std::string result = LockitProcessor(manager).Process(text);
    Engine::Debug::SetSink(previous);
    KTVR_FUZZ_REQUIRE(result.size() <= std::max(text.size(), LockitProcessor::MaxTextBytes));
    KTVR_FUZZ_REQUIRE(sink->Messages(Engine::LogType::Warning).size() <= 1);
    KTVR_FUZZ_REQUIRE(LockitProcessor(nullptr).Process(text) == text);
    if (plain) KTVR_FUZZ_REQUIRE(result == Plain(text, *manager));
    return 0;
}
