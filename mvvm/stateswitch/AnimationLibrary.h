#pragma once
// The authored animations between the states of a switch, looked up by initial and target state with
// "*" as a wildcard. List order matters only within one pass of the lookup.
#include <optional>
#include <string>
#include <vector>

#include "mvvm/stateswitch/StateAnimation.h"

namespace ZEV::StateSwitch {

class AnimationLibrary {
public:
    AnimationLibrary() = default;

    // Four passes, each in list order: (initial, target), ("*", target), (initial, "*"), ("*", "*").
    // The arguments are plain text ("*" matches an entry holding "*"); none matches no entry's field.
    // nullptr when no pass matches.
    const StateAnimation* GetAnimation(const std::optional<std::string>& initialState,
                                       const std::optional<std::string>& targetState) const;

    void Setup(const Engine::Ref<Base::ValueLibrary>& valueLibrary);

    std::vector<StateAnimation> animations;

    ENGINE_DECLARE_FIELDS(AnimationLibrary)
};

} // namespace ZEV::StateSwitch
