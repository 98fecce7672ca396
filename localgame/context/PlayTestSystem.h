#pragma once
// The play-test choice that survives restarts: the index of the prey wave the next hunt plays, kept in
// the stored preference "preysGroupIndex". Not checked against the waves here; a launch checks it.
#include <cstdint>
#include <memory>

#include "game/context/System.h"
#include "engine/app/Stopwatch.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Systems {

class PlayTestSystem : public System {
public:
    static constexpr const char* PreferenceKey = "preysGroupIndex";

    PlayTestSystem();

    std::shared_ptr<ZEV::MVVM::IObservableValue<std::int32_t>> PreysGroupIndex() const { return preysGroupIndex; }
    // Stores the index (and writes the stored preferences), then tells the watchers.
    void ModifyGroupIndex(std::int32_t newIndex);

protected:
    // Reads the stored index, 0 when absent.
    void CreateImpl(const std::shared_ptr<IContext>& context) override;

private:
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::int32_t>> preysGroupIndex;
};

// A stopwatch started when the system is made. Carried by the local context; nothing reads it.
class StopwatchSystem : public virtual ISystem {
public:
    StopwatchSystem() : stopwatch(Engine::Stopwatch::StartNew()) {}
    void Stop() { stopwatch.Stop(); }
    const Engine::Stopwatch& Watch() const { return stopwatch; }

private:
    Engine::Stopwatch stopwatch;
};

} // namespace Tarsk::Systems
