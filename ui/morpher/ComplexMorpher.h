#pragma once
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskWhen.h"
#include "ui/morpher/Morpher.h"

namespace ZEV::ObjectMorpher {

// Morphs every target under one object into the first target of the same name under another, all in
// step. Targets on inactive objects take no part.
template <class TTarget, class TDefinition>
class ComplexMorpher {
    static_assert(std::is_base_of_v<MorphTarget<TDefinition>, TTarget>,
                  "TTarget is a MorphTarget<TDefinition>");

public:
    ComplexMorpher(Engine::Ref<Engine::SceneObject> begin, Engine::Ref<Engine::SceneObject> end)
        : begin(std::move(begin)), end(std::move(end)) {}

    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    const Engine::AnimationCurve& Easing() const { return easing; }
    void SetEasing(Engine::AnimationCurve value) { easing = std::move(value); }
    MorphMode Mode() const { return mode; }
    void SetMode(MorphMode value) { mode = value; }

    // Everything is set up before the first wait; the morph then needs nothing of this object.
    Engine::Task<> Morph() {
        std::vector<Engine::Task<>> tasks;
        const std::vector<Engine::Ref<TTarget>> beginTargets =
            begin->template GetComponentsInChildren<TTarget>();
        const std::vector<Engine::Ref<TTarget>> endTargets = end->template GetComponentsInChildren<TTarget>();
        for (const Engine::Ref<TTarget>& beginTarget : beginTargets) {
            for (const Engine::Ref<TTarget>& endTarget : endTargets) {
                if (endTarget->TargetName() != beginTarget->TargetName()) continue;
                Morpher<TTarget, TDefinition> morpher(beginTarget, endTarget);
                morpher.SetDuration(duration);
                morpher.SetEasing(easing);
                morpher.SetMode(mode);
                tasks.push_back(morpher.Morph());
                break;
            }
        }
        co_await Engine::WhenAll(tasks);
    }

private:
    float duration = 1;
    Engine::AnimationCurve easing = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    MorphMode mode = MorphMode::Normal;
    Engine::Ref<Engine::SceneObject> begin;
    Engine::Ref<Engine::SceneObject> end;
};

} // namespace ZEV::ObjectMorpher
