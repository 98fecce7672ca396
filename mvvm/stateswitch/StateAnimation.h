#pragma once
// One authored animation between two states of a switch ("*" for any): its duration and easing curve,
// each a literal or a name in the switch's value library.
#include <string>

#include "core/base/ValueFromRepository.h"
#include "core/base/ValueLibrary.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace ZEV::StateSwitch {

class StateAnimation {
public:
    StateAnimation() = default;

    const std::string& InitialState() const { return initialState; }
    const std::string& TargetState() const { return targetState; }
    // Read through the holders at each access, so a library value is followed as it changes.
    float Time() const { return time.Value(); }
    const Engine::AnimationCurve& Curve() const { return curve.Value(); }

    // Binds the holders to the library's floats and curves; none unbinds them. The holders keep the
    // library weakly: once it is destroyed they read as unbound.
    void Setup(const Engine::Ref<Base::ValueLibrary>& library);

    std::string initialState = "*";
    std::string targetState = "*";
    Base::ValueFromRepository<float> time;
    Base::ValueFromRepository<Engine::AnimationCurve> curve;

    ENGINE_DECLARE_FIELDS(StateAnimation)
};

} // namespace ZEV::StateSwitch
