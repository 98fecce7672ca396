/*
 * Plays tweens and callbacks on one timeline that is itself a tween. The Sequence methods turn
 * append, join and insert into a start time and hand it to the core, which keeps its parts sorted
 * by that time and grows its duration to cover them. Apply turns a position and loop number into
 * moves along the timeline; a move sets the time of the tweens it reaches and runs the callbacks
 * it crosses. Parts have to be placed before the sequence starts.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/SmallBlocks.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweens.h"

namespace Engine {

namespace detail {
namespace {

class SequenceCore : public TweenCore {
public:
    struct Part {
        double at = 0;
        std::shared_ptr<TweenCore> tween; // or a callback
        std::function<void()> callback;
        // A callback ends where it starts. A tween at 1 with a delay of 0.5 and a full duration of
        // 2 ends at 3.5.
        double End() const { return tween ? at + tween->delay + tween->FullDuration() : at; }
    };

    // The checks come before the first change, so a refused tween and the sequence stay as they
    // were. An endless tween has no end that the duration could cover.
    void Place(double at, const Tween& tween) {
        RefuseWhenStarted();
        const auto& child = tween.core();
        if (!child) throw ArgumentNullException("The tween to place in a sequence is none.");
        if (child.get() == this) throw ArgumentException("A sequence cannot contain itself.");
        if (child->killed) throw ArgumentException("A killed tween cannot be placed in a sequence.");
        if (child->parent) throw ArgumentException("The tween is already in a sequence.");
        if (child->started || child->elapsed > 0)
            throw ArgumentException("A tween that has started cannot be placed in a sequence.");
        if (child->loops < 0) throw ArgumentException("An endlessly looping tween cannot be placed in a sequence.");
        child->parent = this;
        Insert({at, child, {}});
        // Join reads this. Callbacks and intervals leave it alone, so a Join after them still
        // starts with the last placed tween.
        lastStart_ = at;
    }

    void PlaceCallback(double at, std::function<void()> callback) {
        RefuseWhenStarted();
        Insert({at, nullptr, std::move(callback)});
    }

    void AppendInterval(double seconds) {
        RefuseWhenStarted();
        Stretch(duration + std::max(0.0, seconds));
    }

    double end() const { return duration; }
    double lastStart() const { return lastStart_; }

protected:
    // Finishes each loop passed since the last call, so a long frame skips no callbacks. With a
    // duration of 2, going from 1.5 in loop 0 to 0.3 in loop 1 runs to 2, rewinds to 0 without
    // callbacks, then runs to 0.3. Yoyo needs no rewind, as its odd loops run back to 0.
    void Apply(double position, int loop) override {
        if (loop_ < 0) loop_ = 0;
        while (loop_ < loop) {
            bool backwards = loopType == LoopType::Yoyo && loop_ % 2 == 1;
            MoveTo(backwards ? 0 : duration);
            ++loop_;
            if (loopType != LoopType::Yoyo) {
                MoveTo(0, false);
                position_ = -1; // a fresh loop: the callbacks at its start run again
            }
        }
        MoveTo(position);
    }

    void OnKilled() override {
        // The parts stay in place (a callback of one may be running); callbacks that hold a handle to
        // the sequence are let go.
        for (auto& part : parts_) {
            if (part.tween)
                part.tween->Abandon();
            else
                part.callback = nullptr;
        }
    }

private:
    void RefuseWhenStarted() const {
        if (started || elapsed > 0)
            throw InvalidOperationException("Parts cannot be added to a sequence that has started.");
        if (killed) throw InvalidOperationException("Parts cannot be added to a killed sequence.");
    }

    void Insert(Part part) {
        // Read first, because the insertion below moves the part away.
        double end = part.End();
        // Stable by start time: parts that start together keep the order they were placed in.
        auto at = std::upper_bound(parts_.begin(), parts_.end(), part.at,
                                   [](double t, const Part& p) { return t < p.at; });
        parts_.insert(at, std::move(part));
        Stretch(std::max(static_cast<double>(duration), end));
    }

    void Stretch(double seconds) { duration = static_cast<float>(seconds); }

    // Runs every part to the sequence time target: forwards in order, backwards in reverse order.
    void MoveTo(double target, bool runCallbacks = true) {
        if (killed) return;
        // Forwards a callback runs when position_ < at <= target, backwards when target < at <=
        // position_. The initial -1 lets one at 0 run on the first move; going back to 0 does not
        // run it again.
        if (target >= position_) {
            for (auto& part : parts_) {
                if (!part.tween) {
                    if (runCallbacks && position_ < part.at && part.at <= target) RunCallback(part.callback);
                } else if (target >= part.at) {
                    Drive(part, target);
                }
                if (killed) return; // by a callback
            }
        } else {
            for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
                if (!it->tween) {
                    if (runCallbacks && target < it->at && it->at <= position_) RunCallback(it->callback);
                } else if (it->tween->started) {
                    Drive(*it, target);
                }
                if (killed) return;
            }
        }
        position_ = target;
    }

    static void Drive(Part& part, double target) {
        // Local time includes the tween's delay and stays within the part: for a part from 1 to
        // 3.5, target 4 gives 2.5.
        double local = std::clamp(target - part.at, 0.0, part.End() - part.at);
        // An unchanged time is skipped, but a tween that has not started still gets its first
        // SetTime, even at 0.
        if (part.tween->started && local == part.tween->elapsed) return;
        part.tween->SetTime(local);
    }

    // From the small blocks, as the core itself: a sequence made per play (a replayed damage
    // animation) then reuses the memory of the one that ended.
    std::vector<Part, SmallBlockAllocator<Part>> parts_;
    double lastStart_ = 0;
    double position_ = -1; // sequence time last run to; -1 before the first run
    int loop_ = -1;
};

// The cast is unchecked: the handle must hold a SequenceCore, as one from MakeSequence does.
SequenceCore& CoreOf(const Tween& sequence) {
    if (!sequence.core()) throw InvalidOperationException("The sequence is none.");
    return static_cast<SequenceCore&>(*sequence.core());
}

} // namespace
} // namespace detail

Sequence Tweens::MakeSequence() {
    auto core = std::allocate_shared<detail::SequenceCore>(detail::SmallBlockAllocator<detail::SequenceCore>());
    detail::RegisterTween(core);
    return Sequence(core);
}

Sequence& Sequence::Append(const Tween& tween) {
    auto& core = detail::CoreOf(*this);
    core.Place(core.end(), tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto& core = detail::CoreOf(*this);
    core.Place(core.lastStart(), tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    detail::CoreOf(*this).Place(std::max(0.0f, atSeconds), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    detail::CoreOf(*this).AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto& core = detail::CoreOf(*this);
    core.PlaceCallback(core.end(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    // A negative time becomes 0; at -1 or below, the callback would lie outside the range that the
    // first move covers.
    detail::CoreOf(*this).PlaceCallback(std::max(0.0f, atSeconds), std::move(callback));
    return *this;
}

} // namespace Engine
