#pragma once
#include <memory>
#include <optional>
#include <string>

#include "mvvm/stateswitch/StateSwitch.h"
#include "ui/morpher/MorphParameterDefinition.h"

namespace Tarsk::Code::TarskMorpher {

// Type "stateswitch", name "State switch": morphs the state of a state switch. In Normal mode the end
// switch first shows the begin switch's state and animates to its own; in Reverse mode the begin
// switch animates to the end switch's state. Finishing claims the end switch's own state on it.
class StateSwitchMorphParameterDefinition : public ZEV::ObjectMorpher::MorphParameterDefinition {
public:
    // A begin or end object without a state switch (or gone) makes the runner do nothing.
    class Runner : public ZEV::ObjectMorpher::MorphParameterRunner<> {
    public:
        void SetParameters(const ZEV::ObjectMorpher::MorphParameter& beginParameter,
                           const ZEV::ObjectMorpher::MorphParameter& endParameter,
                           ZEV::ObjectMorpher::MorphMode mode) override;
        void Init() override;
        void SetProgress(float t) override;
        void Finish() override;

    private:
        using Switch = ZEV::StateSwitch::StateSwitch<>;

        Engine::Ref<Switch> begin;
        Engine::Ref<Switch> end;
        Engine::Ref<Switch> animated;
        std::optional<std::string> beginState;
        std::optional<std::string> endState;
        ZEV::ObjectMorpher::MorphMode mode = ZEV::ObjectMorpher::MorphMode::Normal;
    };

    StateSwitchMorphParameterDefinition();

    std::shared_ptr<ZEV::ObjectMorpher::MorphParameterRunner<>> CreateRunner() override;
};

} // namespace Tarsk::Code::TarskMorpher
