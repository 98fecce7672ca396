/*
 * Morphs between two state switches by running one switch's own state change at the morph's
 * progress. SetParameters stores the pair and the mode, Init reads both states and picks the
 * switch to animate, SetProgress drives it and Finish settles the end switch. Init must come
 * before the other two steps, since they act only on the switch it chose.
 */
#include "game/ui/StateSwitchMorphParameterDefinition.h"

namespace Tarsk::Code::TarskMorpher {

namespace {

Engine::Ref<ZEV::StateSwitch::StateSwitch<>> SwitchOf(const ZEV::ObjectMorpher::MorphParameter& parameter) {
    if (!parameter.gameObject) return {};
    return parameter.gameObject->GetComponent<ZEV::StateSwitch::StateSwitch<>>();
}

} // namespace

void StateSwitchMorphParameterDefinition::Runner::SetParameters(const ZEV::ObjectMorpher::MorphParameter& beginParameter,
                                                                const ZEV::ObjectMorpher::MorphParameter& endParameter,
                                                                ZEV::ObjectMorpher::MorphMode morphMode) {
    begin = SwitchOf(beginParameter);
    end = SwitchOf(endParameter);
    mode = morphMode;
}

void StateSwitchMorphParameterDefinition::Runner::Init() {
    // Cleared first so that a run without both switches does not go on animating the switch of an
    // earlier run.
    animated = {};
    if (!begin || !end) return;
    // Both states are read before either switch is touched. With begin "a" and end "b", Normal
    // sets end to "a" and animates it back to "b"; read later, endState would already be "a".
    // Reverse animates begin from "a" to "b".
    beginState = begin->CurrentState();
    endState = end->CurrentState();
    if (mode == ZEV::ObjectMorpher::MorphMode::Reverse) {
        animated = begin;
    } else {
        animated = end;
        end->ChangeStateImmediately(beginState);
    }
    animated->StartChangeState(endState);
}

void StateSwitchMorphParameterDefinition::Runner::SetProgress(float t) {
    if (animated) animated->UpdateChangeStateProgress(t);
}

void StateSwitchMorphParameterDefinition::Runner::Finish() {
    MorphParameterRunner<>::Finish();
    // The claim goes to the end switch even in Reverse mode, where the begin switch was the
    // animated one.
    if (animated && end) end->ClaimChangeState(endState);
}

StateSwitchMorphParameterDefinition::StateSwitchMorphParameterDefinition()
    : MorphParameterDefinition("stateswitch", "State switch") {}

std::shared_ptr<ZEV::ObjectMorpher::MorphParameterRunner<>> StateSwitchMorphParameterDefinition::CreateRunner() {
    return std::make_shared<Runner>();
}

} // namespace Tarsk::Code::TarskMorpher
