#pragma once
// Stand-in of the frame-rate overlay: shown or hidden, nothing is drawn.
#include "engine/scene/Behaviour.h"

namespace Engine {

class FrameRateMonitor : public Behaviour {
public:
    FrameRateMonitor() = default;
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    bool isShown() const { return shown_; }
    ENGINE_DECLARE_FIELDS(FrameRateMonitor)

private:
    bool shown_ = true;
};

} // namespace Engine
