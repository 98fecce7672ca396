/*
 * Fixes an end time on the realtime clock once, then derives the remaining seconds from it every
 * frame, so no frame error adds up.
 */
#include "game/context/TimeCounterView.h"

#include <algorithm>

#include "core/timer/Timer.h"
#include "engine/time/Time.h"

namespace ZEV::Timer {

void TimeCounterView::Setup(std::shared_ptr<Tarsk::Code::TimePointModel> value) {
    endTimestamp = value ? Engine::Time::realtimeSinceStartup() + value->SecondsLeft() : 0;
}

void TimeCounterView::Update() {
    if (!_text) _text = GetComponent<Engine::TextLabel>();
    if (!_text) return;
    // Set up at 100 with 30 seconds left, the end is 130; at 112.5 this shows 17.5, and from 130
    // on 0.
    _text->SetText(Timer::TimeToText(std::max(0.0f, endTimestamp - Engine::Time::realtimeSinceStartup())));
}

} // namespace ZEV::Timer

// The stored fields of TimeCounterView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Timer::TimeCounterView, Engine::Behaviour)
