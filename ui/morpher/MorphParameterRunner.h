#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/morpher/MorphMode.h"
#include "ui/morpher/MorphParameter.h"

namespace ZEV::ObjectMorpher {

template <class... T>
class MorphParameterRunner;

// Drives one pair of parameters through a morph: SetParameters, Init, SetProgress (0 to 1, as often as
// the morph steps) and Finish.
template <>
class MorphParameterRunner<> {
public:
    virtual ~MorphParameterRunner() = default;

    virtual void SetParameters(const MorphParameter& par1, const MorphParameter& par2, MorphMode mode) {
        (void)par1;
        (void)par2;
        (void)mode;
    }
    virtual void Init() = 0;
    virtual void SetProgress(float t) = 0;
    virtual void Finish() { SetProgress(1); }
};

// A runner that reads a value from a component of the begin and the end object and writes the
// interpolated value into one of them. When either object lacks the component (or is gone) the runner
// does nothing; components are held weakly, so one destroyed while the morph runs is left alone.
template <class TComponent, class TValue>
class MorphParameterRunner<TComponent, TValue> : public MorphParameterRunner<> {
public:
    void SetParameters(const MorphParameter& par1, const MorphParameter& par2, MorphMode mode) override {
        MorphParameterRunner<>::SetParameters(par1, par2, mode);
        begin = ComponentOf(par1);
        end = ComponentOf(par2);
        this->mode = mode;
    }

    void Init() override {
        animated = nullptr;
        if (!begin || !end) return;
        beginValue = GetValue(*begin);
        endValue = GetValue(*end);
        if (mode == MorphMode::Normal) {
            animated = end;
            SetValue(*end, beginValue);
        } else {
            animated = begin;
        }
    }

    void SetProgress(float t) override {
        if (!animated) return;
        SetValue(*animated, Lerp(beginValue, endValue, t));
    }

protected:
    virtual TValue GetValue(TComponent& component) = 0;
    virtual void SetValue(TComponent& component, const TValue& value) = 0;
    virtual TValue Lerp(const TValue& value1, const TValue& value2, float t) = 0;

    Engine::Ref<TComponent> begin;
    Engine::Ref<TComponent> end;
    Engine::Ref<TComponent> animated;
    MorphMode mode = MorphMode::Normal;
    TValue beginValue{};
    TValue endValue{};

private:
    static Engine::Ref<TComponent> ComponentOf(const MorphParameter& parameter) {
        if (!parameter.gameObject) return {};
        return parameter.gameObject->template GetComponent<TComponent>();
    }
};

} // namespace ZEV::ObjectMorpher
