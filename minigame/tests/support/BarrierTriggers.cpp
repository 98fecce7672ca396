#include "minigame/tests/support/BarrierTriggers.h"

namespace Tarsk::Minigame::Testing {

Engine::Ref<Engine::AnimatorController> BarrierTriggerController() {
    auto c = Engine::Object::Create<Engine::AnimatorController>();
    for (const auto& trigger : kBarrierTriggers) {
        c->parameters.push_back({trigger, Engine::AnimatorControllerParameterType::Trigger, 0, 0, false});
        Engine::AnimatorControllerLayer layer;
        layer.name = trigger;
        Engine::AnimatorState off, on;
        off.name = trigger + " Off";
        on.name = trigger + " On";
        Engine::AnimatorStateTransition set;
        set.destination = on.name;
        set.conditions = {{Engine::AnimatorConditionMode::If, trigger, 0}};
        off.transitions = {set};
        Engine::AnimatorStateTransition back;
        back.destination = off.name;
        on.transitions = {back};
        layer.states = {off, on};
        c->layers.push_back(layer);
    }
    return c;
}

// The triggers set on `animator` (made with BarrierTriggerController) since the last look, in
// kBarrierTriggers order.
std::vector<std::string> BarrierTriggersSet(Engine::Animator& animator) {
    animator.Update(0);
    std::vector<std::string> set;
    for (int layer = 0; layer < static_cast<int>(kBarrierTriggers.size()); ++layer)
        if (animator.GetCurrentAnimatorStateInfo(layer).shortNameHash ==
            Engine::Animator::StringToHash(kBarrierTriggers[layer] + " On"))
            set.push_back(kBarrierTriggers[layer]);
    animator.Update(0);
    return set;
}

// What an update at damage stage `stage` sets: the hit, then the stages' gib triggers up to it.
std::vector<std::string> BarrierStageTriggers(int stage) {
    std::vector<std::string> set = {"BarrierHit"};
    for (int i = 1; i <= stage; ++i)
        set.push_back("Gib" + std::to_string(i));
    return set;
}

} // namespace Tarsk::Minigame::Testing
