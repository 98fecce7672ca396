/*
 * Turns a benchmark score into a quality level, stores it in the player settings and lets a
 * settings listener pass it on to the quality manager. InitImpl subscribes that listener before
 * DetermineInitialQualityLevel can change the level. A published score settles the level at once,
 * while a local run settles it later, in OnFinishedLocalBenchmarks. The stored AnTuTu score
 * doubles as the marker that the question has been dealt with.
 */
#include "minigame/location/QualitySystem.h"

#include <algorithm>
#include <limits>

#include "core/benchmark/AntutuBenchmark.h"
#include "core/benchmark/HashBenchmark.h"
#include "engine/app/SystemInfo.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "game/context/IContext.h"
#include "quality/QualityManager.h"

namespace Tarsk::Systems {

using ZEV::Rendering::Quality::QualityLevelName;
using ZEV::Rendering::Quality::QualityManager;

Engine::Task<> QualitySystem::InitImpl() {
    std::shared_ptr<IContext> context = Context();
    if (context) settingsSystem = context->Get<ISettingsSystem>();
    if (!settingsSystem || !settingsSystem->PlayerSettings())
        throw Engine::NullReferenceException("QualitySystem needs the player settings of the settings system");
    auto settings = settingsSystem->PlayerSettings();
    // Held weakly: the settings outlive the hunt context that holds this system.
    std::weak_ptr<System> weak = weak_from_this();
    settings->QualityLevel()->AddUpdateListener([weak](const QualityLevel& level) {
        if (auto self = std::static_pointer_cast<QualitySystem>(weak.lock())) self->ChangeQuality(level);
    });
    benchmarkRunner = Engine::Object::FindObjectOfType<ZEV::PerformanceBenchmark::BenchmarkRunner>();
    // A stored 0 means undecided. Once a real score or -1 has been saved, later starts skip this
    // step and use the stored level.
    if (settings->AntutuBenchmarkScore()->Value() == 0) DetermineInitialQualityLevel();
    QualityLevel stored = settings->QualityLevel()->Value();
    // Covers a level that was merely loaded, for example one saved in an earlier session, which no
    // change in this session has brought to the manager.
    if (stored != QualityManager::CurrentLevel()) {
        ChangeQuality(stored);
        settingsSystem->Save();
    }
    co_return;
}

void QualitySystem::ChangeQuality(QualityLevel level) { QualityManager::SetCurrentLevel(level); }

void QualitySystem::DetermineInitialQualityLevel() {
    auto settings = settingsSystem->PlayerSettings();
    Engine::Debug::Log("Determining initial quality");
    if (ZEV::PerformanceBenchmark::AntutuBenchmark::HasScore()) {
        int score = ZEV::PerformanceBenchmark::AntutuBenchmark::Score();
        settings->ChangeAntutuBenchmarkScore(score);
        // The limit is exclusive of 349999: a score of 350000 gives Ultra, 349999 gives Medium.
        QualityLevel level = score > 349999 ? QualityLevel::Ultra : QualityLevel::Medium;
        settings->ChangeQualityLevel(level);
        Engine::Debug::Log(
            Engine::Format("Set default quality level to {0} based on Antutu score {1}", QualityLevelName(level), score));
    } else if (!benchmarkRunner) {
        // Without a runner the choice could never finish: keep the stored level and do not ask again.
        Engine::Debug::LogWarning(
            Engine::Format("QualitySystem.DetermineInitialQualityLevel: no benchmark runner found, keeping {0}",
                           QualityLevelName(settings->QualityLevel()->Value())));
        settings->ChangeAntutuBenchmarkScore(-1);
    } else {
        std::weak_ptr<System> weak = weak_from_this();
        // The handle is kept so that the finished callback can unsubscribe itself. The weak
        // capture stops the runner's event from keeping this system alive.
        finishedHandle = benchmarkRunner->finishedRunning().Add([weak] {
            if (auto self = std::static_pointer_cast<QualitySystem>(weak.lock())) self->OnFinishedLocalBenchmarks();
        });
        // Set before RunAll, so that even a run finishing inside that call would find the flag set
        // and unsubscribe.
        listeningToRunner = true;
        benchmarkRunner->RunAll();
        // Written while the run may still be going. The synthetic result goes into the separate
        // hash score, so -1 stays here as the mark of a device without a published score.
        settings->ChangeAntutuBenchmarkScore(-1);
        std::string line = "Antutu benchmark score not found for device ";
        line += Engine::SystemInfo::deviceModel();
        line += ". Starting synthetic benchmarks...";
        Engine::Debug::Log(line);
    }
    settingsSystem->Save();
}

void QualitySystem::OnFinishedLocalBenchmarks() {
    std::int64_t score = ReadHashBenchmarkScore();
    Engine::Debug::Log("Finished synthetic benchmarks.");
    Engine::Debug::Log(Engine::Format("Hash benchmark score: {0}", score));
    // The flag guards the handle: it is removed once, and a further call of this method leaves the
    // event alone.
    if (listeningToRunner && benchmarkRunner) benchmarkRunner->finishedRunning().Remove(finishedHandle);
    listeningToRunner = false;
    auto settings = settingsSystem->PlayerSettings();
    // The runner's score has 64 bits and the stored one 32, so 3000000000 is stored as 2147483647.
    // The comparison below still uses the unclamped score.
    settings->ChangeHashBenchmarkScore(static_cast<std::int32_t>(
        std::clamp<std::int64_t>(score, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    // 250000 gives Ultra and 249999 Medium. A missing runner reads as 0 and so also ends at
    // Medium.
    QualityLevel level = score > 249999 ? QualityLevel::Ultra : QualityLevel::Medium;
    settings->ChangeQualityLevel(level);
    Engine::Debug::Log(
        Engine::Format("Set default quality level to {0} based on synthetic score results.", QualityLevelName(level)));
    settingsSystem->Save();
}

std::int64_t QualitySystem::ReadHashBenchmarkScore() const {
    return benchmarkRunner ? benchmarkRunner->GetScore<ZEV::PerformanceBenchmark::HashBenchmark>() : 0;
}

} // namespace Tarsk::Systems
