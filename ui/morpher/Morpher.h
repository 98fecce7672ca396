#pragma once
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "ui/morpher/MorphMode.h"
#include "ui/morpher/MorphParameterDefinition.h"
#include "ui/morpher/MorphTarget.h"
#include "ui/morpher/MorphVisibility.h"

namespace ZEV::ObjectMorpher {

// Morphs one target into another: parameters of the two with the same id and type form pairs, and the
// runner each pair's definition makes animates it frame by frame.
//
// Morph() runs to its first frame wait at once and completes once every runner has finished. The
// settings and the pairs live in a state the running morph shares, so a morph goes on when the
// Morpher object goes away, and it reads Easing at each step and Mode at the start and the end. Objects
// destroyed while a morph runs are not written to; the morph still runs to its end.
template <class TTarget, class TDefinition>
class Morpher {
    static_assert(std::is_base_of_v<MorphTarget<TDefinition>, TTarget>,
                  "TTarget is a MorphTarget<TDefinition>");

public:
    struct MorphParameterPair {
        MorphParameter beginParameter;
        MorphParameter endParameter;
        std::shared_ptr<MorphParameterDefinition> definition;
        std::shared_ptr<MorphParameterRunner<>> runner;
    };

    Morpher(Engine::Ref<TTarget> begin, Engine::Ref<TTarget> end) : state(std::make_shared<State>()) {
        state->begin = std::move(begin);
        state->end = std::move(end);
    }
    Morpher(const Morpher&) = delete;
    Morpher& operator=(const Morpher&) = delete;

    float Duration() const { return state->duration; }
    void SetDuration(float duration) { state->duration = duration; }
    const Engine::AnimationCurve& Easing() const { return state->easing; }
    void SetEasing(Engine::AnimationCurve easing) { state->easing = std::move(easing); }
    MorphMode Mode() const { return state->mode; }
    void SetMode(MorphMode mode) { state->mode = mode; }

    Engine::Task<> Morph() { return Run(state); }

private:
    struct State {
        float duration = 1;
        Engine::AnimationCurve easing = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        MorphMode mode = MorphMode::Normal;
        Engine::Ref<TTarget> begin;
        Engine::Ref<TTarget> end;
        std::vector<MorphParameterPair> parameterPairs;
    };

    // Each run keeps its own pairs, so a second run started meanwhile does not drive this one's runners.
    static Engine::Task<> Run(std::shared_ptr<State> state) {
        std::vector<MorphParameterPair> pairs = BuildPairs(*state);
        state->parameterPairs = pairs;
        const MorphMode mode = state->mode;
        for (const MorphParameterPair& pair : pairs)
            pair.runner->SetParameters(pair.beginParameter, pair.endParameter, mode);
        for (const MorphParameterPair& pair : pairs) pair.runner->Init();
        if (mode == MorphMode::Normal)
            SetSideVisible(state->begin, pairs, true, false);
        else
            SetSideVisible(state->end, pairs, false, false);

        const float fullTime = state->duration;
        float elapsed = 0;
        co_await Engine::NextFrame();
        while (elapsed < fullTime) {
            const float progress = Engine::Mathf::Clamp01(elapsed / fullTime);
            const float eased = state->easing.Evaluate(progress);
            for (const MorphParameterPair& pair : pairs) pair.runner->SetProgress(eased);
            co_await Engine::NextFrame();
            elapsed += Engine::Time::deltaTime();
        }
        for (const MorphParameterPair& pair : pairs) pair.runner->Finish();
        if (state->mode == MorphMode::Reverse) SetSideVisible(state->end, pairs, false, true);
    }

    static std::vector<MorphParameterPair> BuildPairs(const State& state) {
        const TTarget& begin = *state.begin;
        const TTarget& end = *state.end;
        std::vector<MorphParameterPair> pairs;
        for (const MorphParameter& beginParameter : begin.Parameters()) {
            const MorphParameter* endParameter = end.GetParameter(beginParameter.id);
            std::shared_ptr<MorphParameterDefinition> definition;
            if (!beginParameter.type.empty())
                definition = TTarget::Definition().GetDefinitionForType(beginParameter.type);
            if (!endParameter || !definition || endParameter->type != beginParameter.type) continue;
            std::shared_ptr<MorphParameterRunner<>> runner = definition->CreateRunner();
            if (!runner) continue;
            pairs.push_back({beginParameter, *endParameter, std::move(definition), std::move(runner)});
        }
        return pairs;
    }

    static void SetSideVisible(const Engine::Ref<TTarget>& target,
                               const std::vector<MorphParameterPair>& pairs, bool beginSide, bool visible) {
        if (target && target->Hide()) detail::SetMorphVisible(target->sceneObject(), visible);
        for (const MorphParameterPair& pair : pairs) {
            const MorphParameter& parameter = beginSide ? pair.beginParameter : pair.endParameter;
            if (parameter.hide) detail::SetMorphVisible(parameter.gameObject, visible);
        }
    }

    std::shared_ptr<State> state;
};

} // namespace ZEV::ObjectMorpher
