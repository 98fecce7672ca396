#include "core/benchmark/AntutuBenchmark.h"

#include <charconv>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"

namespace ZEV::PerformanceBenchmark {

namespace {
bool IsSeparator(char c) { return c == '\t' || c == '\n'; }
bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// A 32-bit decimal integer with optional sign and white space around it.
bool ParseInt(std::string_view token, int& value) {
    while (!token.empty() && IsWhiteSpace(token.front())) token.remove_prefix(1);
    while (!token.empty() && IsWhiteSpace(token.back())) token.remove_suffix(1);
    if (!token.empty() && token.front() == '+') {
        token.remove_prefix(1);
        if (!token.empty() && token.front() == '-') return false;
    }
    if (token.empty()) return false;
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    return error == std::errc() && end == token.data() + token.size();
}
} // namespace

Engine::Ref<AntutuBenchmark> AntutuBenchmark::Instance() {
    if (!_instance) _instance = Engine::Object::FindObjectOfType<AntutuBenchmark>();
    return _instance;
}

bool AntutuBenchmark::HasScore() {
    auto instance = Instance();
    return instance && instance->score != 0;
}

int AntutuBenchmark::Score() { return Instance()->score; }

void AntutuBenchmark::Awake() {
    _instance = Engine::Ref<AntutuBenchmark>(this);
    const std::string& reported = Engine::Application::deviceModel();
    const std::string model = Engine::Text::ToLowerInvariant(reported);
    text = scoresSheet ? scoresSheet->text() : std::string();
    caret = 0;
    score = 0;
    tokenErrors = 0;

    const auto header = text.find('\n');
    caret = header == std::string::npos ? text.size() : header + 1;
    while (caret < text.size()) {
        // Separators at the end of the table start no record.
        if (text.find_first_not_of("\t\n", caret) == std::string::npos) break;
        const std::string maker = Engine::Text::ToLowerInvariant(ReadToken());
        ReadToken();
        ReadToken();
        const std::string recordModel = Engine::Text::ToLowerInvariant(ReadToken());
        const int recordScore = ReadInt();
        if (model == maker + " " + Engine::Text::Replace(recordModel, maker, "")) {
            score = recordScore;
            Engine::Debug::Log(Engine::Format("Antutu Score for this device ({0}, record model {1}): {2}", reported,
                                              recordModel, score));
            break;
        }
    }
    if (tokenErrors > MaxLoggedTokenErrors)
        Engine::Debug::LogError(Engine::Format("Error: {0} more tokens not int", tokenErrors - MaxLoggedTokenErrors));
}

std::string AntutuBenchmark::ReadToken() {
    while (caret < text.size() && IsSeparator(text[caret])) ++caret;
    const std::size_t start = std::min(caret, text.size());
    while (caret < text.size() && !IsSeparator(text[caret])) ++caret;
    std::string token = text.substr(start, caret - start);
    ++caret;
    return token;
}

int AntutuBenchmark::ReadInt() {
    std::string token = ReadToken();
    int value = 0;
    if (ParseInt(token, value)) return value;
    if (++tokenErrors > MaxLoggedTokenErrors) return 0;
    const std::size_t at = std::min(caret, text.size());
    const std::size_t from = at > 100 ? at - 100 : 0;
    Engine::Debug::LogError("Error: Token not int: " + token + "\nsurrounding:" + text.substr(from, 200));
    return 0;
}

} // namespace ZEV::PerformanceBenchmark

// The stored fields of AntutuBenchmark's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::PerformanceBenchmark::AntutuBenchmark, Engine::Behaviour, scoresSheet)
