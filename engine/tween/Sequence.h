#pragma once
// A sequence: tweens, intervals and callbacks placed on one timeline and run as one tween (its delay,
// loops, callbacks, target, kill and await work as for any tween; its time runs linearly, unaffected
// by an ease).
//
// - Parts are placed before the sequence first advances (InvalidOperationException after that). A
//   tween placed in a sequence leaves the frame loop's tween step and must not have started, be in
//   another sequence or loop endlessly (ArgumentException).
// - Parts that start at one time run in the order they were placed; a part reads its start value when
//   the sequence's time first reaches it, so a tween appended after another on the same value starts
//   where the first one ended. A frame that jumps over several parts runs each of them to its end in
//   order; a callback runs each time the sequence's time passes its place.
// - A restart loop sets the parts back to their start values, last part first, before running again.
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public Tween {
public:
    // No sequence; Tweens::MakeSequence() makes one.
    Sequence() = default;

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the start of the tween placed last (at 0 when there is none).
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class Tweens;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
};

} // namespace Engine
