#include "mvvm/stateswitch/AnimationLibrary.h"

namespace ZEV::StateSwitch {

namespace {
const std::optional<std::string> kAny = std::string("*");

bool Matches(const std::string& field, const std::optional<std::string>& wanted) {
    return wanted && field == *wanted;
}
} // namespace

const StateAnimation* AnimationLibrary::GetAnimation(const std::optional<std::string>& initialState,
                                                     const std::optional<std::string>& targetState) const {
    const std::optional<std::string>* passes[4][2] = {
        {&initialState, &targetState}, {&kAny, &targetState}, {&initialState, &kAny}, {&kAny, &kAny}};
    for (const auto& pass : passes)
        for (const StateAnimation& animation : animations)
            if (Matches(animation.initialState, *pass[0]) && Matches(animation.targetState, *pass[1]))
                return &animation;
    return nullptr;
}

void AnimationLibrary::Setup(const Engine::Ref<Base::ValueLibrary>& valueLibrary) {
    for (StateAnimation& animation : animations) animation.Setup(valueLibrary);
}

} // namespace ZEV::StateSwitch

// The stored fields of AnimationLibrary's types.
ENGINE_DEFINE_FIELDS(::ZEV::StateSwitch::AnimationLibrary, animations)
