#pragma once
// One step of a SequencePlayer: a component on the player's object or its children, so a copied
// template gets its own steps with their targets remapped. The player starts a step (Play) after the
// step before it ended plus the step's delay, and ends it (StepFinished) Duration() seconds later; a
// step that is a tween gives the player its tween (MakeTween) and the player runs it inside one tween
// sequence. Derived steps override Play and StepFinished and call these base versions first.
#include <string>

#include "engine/base/Event.h"
#include "engine/math/Ease.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class SequencePlayer;

class SequenceStep : public Behaviour {
public:
    float delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds; }

    virtual float Duration() const { return 0; }
    virtual std::string DisplayName() const { return "Step"; }
    // "{index}. {DisplayName()}".
    virtual std::string GetDisplayName(int index) const;
    // False skips the step (it counts 0 towards the player's duration).
    virtual bool CanBePlayed() const { return true; }
    virtual Ref<Object> Target() const { return {}; }
    virtual void SetTarget(const Ref<Object>& target) { (void)target; }

    // The step's start and end.
    virtual void Play() {}
    virtual void StepFinished() {}
    // Jumps the step's own effect to its end value; Kill stops what the step started itself.
    virtual void Complete() {}
    virtual void Kill() {}

    ENGINE_DECLARE_FIELDS(SequenceStep)

protected:
    SequenceStep() = default;

    // The tween the player runs for this step, none for a plain wait of Duration().
    virtual Tween MakeTween() { return {}; }
    // Remembers the value the step will start from / puts it back (Rewind).
    virtual void CaptureStart() {}
    virtual void RestoreStart() {}

private:
    friend class SequencePlayer;
    float delay_ = 0;
};

// Waits its duration.
class WaitStep : public SequenceStep {
public:
    float duration = 1;
    float Duration() const override { return duration; }
    std::string DisplayName() const override { return "Wait"; }
    ENGINE_DECLARE_FIELDS(WaitStep)
};

// Raises callback at its start (listeners are added at run time).
class CallbackStep : public SequenceStep {
public:
    Event<> callback;
    std::string DisplayName() const override { return "Callback"; }
    void Play() override;
    ENGINE_DECLARE_FIELDS(CallbackStep)
};

// A tween of a target's value from where it is when the step starts to `end` over `duration`.
template <class TargetType, class Value>
class TweenStep : public SequenceStep {
public:
    Ref<TargetType> target;
    Value end{};
    float duration = 1;
    EaseType ease = EaseType::Unset;

    float Duration() const override { return duration; }
    bool CanBePlayed() const override { return static_cast<bool>(target); }
    Ref<Object> Target() const override { return target; }
    void SetTarget(const Ref<Object>& newTarget) override { target = newTarget.template Cast<TargetType>(); }
    void Complete() override {
        if (target) Write(end);
    }

    using Self = TweenStep<TargetType, Value>;
    // Defined, and instantiated for the steps below, in SequenceStep.cpp.
    ENGINE_DECLARE_FIELDS(Self)

protected:
    virtual Value Read() const = 0;
    virtual void Write(const Value& value) = 0;
    void CaptureStart() override {
        if (target) start_ = Read(), captured_ = true;
    }
    void RestoreStart() override {
        if (target && captured_) Write(start_);
    }

    Value start_{};
    bool captured_ = false;
};

// The tweens below, compiled once in SequenceStep.cpp.
extern template class TweenStep<CanvasGroup, float>;
extern template class TweenStep<Transform, Vector3>;
extern template class TweenStep<RectTransform, Vector2>;
extern template class TweenStep<Graphic, Color>;

class CanvasGroupFadeStep : public TweenStep<CanvasGroup, float> {
public:
    std::string DisplayName() const override { return "Fade Canvas Group"; }
    ENGINE_DECLARE_FIELDS(CanvasGroupFadeStep)

protected:
    Tween MakeTween() override;
    float Read() const override;
    void Write(const float& value) override;
};

class TransformScaleStep : public TweenStep<Transform, Vector3> {
public:
    std::string DisplayName() const override { return "Scale Transform"; }
    ENGINE_DECLARE_FIELDS(TransformScaleStep)

protected:
    Tween MakeTween() override;
    Vector3 Read() const override;
    void Write(const Vector3& value) override;
};

// Punches the local scale by `end` and springs back to where it was.
class PunchScaleStep : public TweenStep<Transform, Vector3> {
public:
    int vibrato = 10;
    float elasticity = 1;
    std::string DisplayName() const override { return "Punch Scale"; }
    // A punch ends where it started.
    void Complete() override { RestoreStart(); }
    ENGINE_DECLARE_FIELDS(PunchScaleStep)

protected:
    Tween MakeTween() override;
    Vector3 Read() const override;
    void Write(const Vector3& value) override;
};

class AnchoredMoveStep : public TweenStep<RectTransform, Vector2> {
public:
    std::string DisplayName() const override { return "Move Anchored Position"; }
    ENGINE_DECLARE_FIELDS(AnchoredMoveStep)

protected:
    Tween MakeTween() override;
    Vector2 Read() const override;
    void Write(const Vector2& value) override;
};

class GraphicColorStep : public TweenStep<Graphic, Color> {
public:
    std::string DisplayName() const override { return "Graphic Color"; }
    ENGINE_DECLARE_FIELDS(GraphicColorStep)

protected:
    Tween MakeTween() override;
    Color Read() const override;
    void Write(const Color& value) override;
};

} // namespace Engine
