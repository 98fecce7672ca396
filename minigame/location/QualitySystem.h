#pragma once
// Picks the rendering quality level once per device (while the stored AnTuTu score is 0): from the
// published score of the device model, else from the synthetic benchmarks run on the device; and
// keeps the quality manager at the level stored in the player's settings, following later changes.
#include <cstdint>
#include <memory>

#include "core/benchmark/BenchmarkRunner.h"
#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "game/context/ISettingsSystem.h"
#include "game/context/System.h"
#include "quality/QualityLevel.h"

namespace Tarsk::Systems {

class QualitySystem : public System {
public:
    using QualityLevel = ZEV::Rendering::Quality::QualityLevel;

    QualitySystem() = default;

    // Sets the quality manager's current level.
    void ChangeQuality(QualityLevel level);
    void DetermineInitialQualityLevel();
    void OnFinishedLocalBenchmarks();

protected:
    Engine::Task<> InitImpl() override;
    // The synthetic hash benchmark's score from the runner.
    virtual std::int64_t ReadHashBenchmarkScore() const;

private:
    std::shared_ptr<ISettingsSystem> settingsSystem;
    Engine::Ref<ZEV::PerformanceBenchmark::BenchmarkRunner> benchmarkRunner;
    Engine::EventHandle finishedHandle{};
    bool listeningToRunner = false;
};

} // namespace Tarsk::Systems
