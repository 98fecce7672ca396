#pragma once
// A text that counts down to a time point: every frame it shows the timer library's duration text of
// the seconds left, never below 0.
#include <memory>

#include "core/base/ISetupable.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/TextLabel.h"
#include "game/context/TimePointModel.h"

namespace ZEV::Timer {

class TimeCounterView : public Engine::Behaviour,
                        public ZEV::Base::ISetupable<std::shared_ptr<Tarsk::Code::TimePointModel>> {
public:
    // None counts to 0 (the text of 0 seconds).
    void Setup(std::shared_ptr<Tarsk::Code::TimePointModel> value) override;
    float EndTimestamp() const { return endTimestamp; }

    ENGINE_DECLARE_FIELDS(TimeCounterView)

protected:
    void Update() override;

private:
    Engine::Ref<Engine::TextLabel> _text; // found on first use
    float endTimestamp = 0;
};

} // namespace ZEV::Timer
