#pragma once
// Looks the device up in a table of published benchmark scores, once, when created. The table is the
// text asset scoresSheet, set in the scene: a header line, then tab- or
// line-feed-separated tokens (runs of separators count as one), five per record: manufacturer, two
// unused fields, model, score. A record matches when the lower-cased device model equals manufacturer,
// a blank and the model with every occurrence of the manufacturer removed; the first match wins.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TextAsset.h"

namespace ZEV::PerformanceBenchmark {

class AntutuBenchmark : public Engine::Behaviour {
public:
    AntutuBenchmark() = default;

    Engine::Ref<Engine::TextAsset> scoresSheet;

    // The cached component while it lives, else the first in the loaded scenes; none if there is none.
    static Engine::Ref<AntutuBenchmark> Instance();
    static bool HasScore();
    // Ask HasScore first.
    static int Score();

    ENGINE_DECLARE_FIELDS(AntutuBenchmark)

protected:
    void Awake() override;

private:
    std::string ReadToken();
    int ReadInt();

    // Only the first few bad score fields are logged one by one, so a broken table cannot flood the log.
    static constexpr int MaxLoggedTokenErrors = 10;

    static inline Engine::Ref<AntutuBenchmark> _instance;
    std::size_t caret = 0;
    std::string text;
    int score = 0;
    int tokenErrors = 0;
};

} // namespace ZEV::PerformanceBenchmark
