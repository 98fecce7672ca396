/*
 * Keeps the list of top-level tweens, advances them once per frame and makes the tweens that
 * animate plain values. MakeValueTween wraps a getter and a setter in a ValueTweenCore and
 * registers it; from then on Step feeds it frame time through SetTime, which comes back to Startup
 * and Apply. Killed tweens and those taken over by a sequence stay in the list until Prune drops
 * them, so each walk over the list skips them.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/SmallBlocks.h"
#include "engine/base/SnapshotBuffer.h"
#include "engine/tween/Sequence.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

namespace detail {

namespace {

// The frame loop's tween step: the top-level tweens in the order they were made.
class TweenRuntime {
public:
    // Made on first use, which is also when the frame and reset hooks are registered.
    static TweenRuntime& Get() {
        static TweenRuntime runtime;
        return runtime;
    }

    void Add(const std::shared_ptr<TweenCore>& tween) { tweens_.push_back(tween); }

    void Step() {
        // A copy: callbacks and awaiters may make or kill tweens. Kept between frames, so a frame
        // with running tweens allocates nothing once warm.
        SnapshotBuffer<std::shared_ptr<TweenCore>> running(spare_, tweens_);
        for (auto& tween : running.items) {
            // Checked again for each tween, because one advanced earlier in this step may have
            // killed or paused it or placed it in a sequence.
            if (tween->killed || tween->parent || !tween->playing) continue;
            // Tested before SetTime, so the getter and setter are not run for a destroyed target.
            if (tween->targetLost()) {
                tween->Abandon();
                continue;
            }
            double dt = tween->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
            try {
                // A getter or setter that throws ends up in the handler below, which kills this
                // tween alone; the rest of the step goes on.
                tween->SetTime(tween->elapsed + dt);
            } catch (const std::exception& e) {
                Debug::LogWarning(std::string("A tween was killed because it failed: ") + e.what());
                tween->Abandon();
                continue;
            }
            if (tween->complete && tween->autoKill) tween->Abandon();
        }
        Prune();
    }

    int Kill(const void* identity, bool complete) {
        auto matches = [identity](const auto& tween) {
            return !tween->killed && !tween->parent && tween->IsTarget(identity);
        };
        // Nothing to kill (a pooled object's release): no copy of the list.
        if (std::none_of(tweens_.begin(), tweens_.end(), matches)) {
            Prune();
            return 0;
        }
        int count = 0;
        // A copy, since completing a tween runs callbacks that may add to or prune the list.
        // Tweens they make are not in it and survive this call, even with the same target.
        auto matching = tweens_;
        for (auto& tween : matching) {
            // An earlier callback may have killed this one already; it is then left out of the
            // count.
            if (tween->killed || tween->parent || !tween->IsTarget(identity)) continue;
            tween->Kill(complete);
            ++count;
        }
        Prune();
        return count;
    }

    std::size_t ActiveCount() const {
        return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
            return !t->killed && !t->parent;
        }));
    }

    void Reset() {
        // Awaiters of tweens still running are left suspended; the task runtime's reset destroys them.
        tweens_.clear();
    }

private:
    TweenRuntime() {
        Application::AddFrameHook(FramePhase::Update, 100, [this] { Step(); });
        Application::AddResetHook([this] { Reset(); });
    }

    void Prune() {
        // A tween with a parent is advanced by its sequence; keeping it here as well would serve
        // no purpose, as Step passes over it.
        std::erase_if(tweens_, [](const auto& t) { return t->killed || t->parent; });
    }

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> spare_;
};

template <class T>
T Interpolate(const T& a, const T& b, float t) {
    // Gives the exact end value, which the sum below can miss through rounding: as floats,
    // 100000000 + (1 - 100000000) is 0, not 1. Other values of t may lie outside 0 to 1 when an
    // ease overshoots, hence the unclamped calls.
    if (t == 1.0f) return b;
    if constexpr (std::is_same_v<T, Quaternion>) {
        return Quaternion::SlerpUnclamped(a, b, t);
    } else if constexpr (std::is_same_v<T, Color>) {
        return Color::LerpUnclamped(a, b, t);
    } else {
        return a + (b - a) * t;
    }
}

template <class T>
class ValueTweenCore : public TweenCore {
public:
    // start may be null and is only read here. When it is given, the getter is never called and
    // may be empty.
    ValueTweenCore(std::function<T()> getter, std::function<void(const T&)> setter, const T* start, const T& end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
        if (start) {
            start_ = *start;
            fixedStart_ = true;
        }
    }

protected:
    void Startup() override {
        if (!fixedStart_) start_ = getter_();
    }

    void Apply(double position, int loop) override {
        T value = Interpolate(start_, end_, EasedAt(position));
        if constexpr (!std::is_same_v<T, Quaternion>) {
            // Shifts each loop by the whole distance of those before it: from 2 to 5, halfway
            // through loop 2, gives 3.5 + 3 * 2 = 9.5. Quaternions are left out, as adding them
            // does not chain rotations.
            if (loopType == LoopType::Incremental && loop > 0) value = value + (end_ - start_) * static_cast<float>(loop);
        }
        setter_(value);
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_{};
    bool fixedStart_ = false;
};

} // namespace

void RegisterTween(const std::shared_ptr<TweenCore>& tween) { TweenRuntime::Get().Add(tween); }

template <TweenValue T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(const T&)> setter, const T* start, const T& end,
                     float duration) {
    // Both checks run at the call; an empty function would otherwise fail only once the tween is
    // advanced.
    if (!setter) throw ArgumentNullException("A tween needs a setter.");
    if (!start && !getter) throw ArgumentNullException("A tween needs a getter or a start value.");
    // Tweens made per play or per hit come and go: their cores reuse small blocks.
    auto core = std::allocate_shared<ValueTweenCore<T>>(SmallBlockAllocator<ValueTweenCore<T>>(), std::move(getter),
                                                        std::move(setter), start, end);
    // A negative duration becomes 0, so the tween completes at its first advance.
    core->duration = duration > 0 ? duration : 0;
    RegisterTween(core);
    return Tween(core);
}

// The template's body is only in this file, so other files can link to just the types listed here;
// a new value type needs its own line.
template Tween MakeValueTween<float>(std::function<float()>, std::function<void(const float&)>, const float*,
                                     const float&, float);
template Tween MakeValueTween<Vector2>(std::function<Vector2()>, std::function<void(const Vector2&)>,
                                       const Vector2*, const Vector2&, float);
template Tween MakeValueTween<Vector3>(std::function<Vector3()>, std::function<void(const Vector3&)>,
                                       const Vector3*, const Vector3&, float);
template Tween MakeValueTween<Vector4>(std::function<Vector4()>, std::function<void(const Vector4&)>,
                                       const Vector4*, const Vector4&, float);
template Tween MakeValueTween<Color>(std::function<Color()>, std::function<void(const Color&)>, const Color*,
                                     const Color&, float);
template Tween MakeValueTween<Quaternion>(std::function<Quaternion()>, std::function<void(const Quaternion&)>,
                                          const Quaternion*, const Quaternion&, float);

} // namespace detail

int Tweens::Kill(const Ref<Object>& targetOrId, bool complete) {
    // A reference to nothing matches no tween, and returning here avoids creating the runtime for
    // it.
    if (!targetOrId.identity()) return 0;
    return detail::TweenRuntime::Get().Kill(targetOrId.identity(), complete);
}

std::size_t Tweens::ActiveCount() { return detail::TweenRuntime::Get().ActiveCount(); }

} // namespace Engine
