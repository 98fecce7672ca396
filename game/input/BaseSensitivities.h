#pragma once
// The content's base sensitivities of the two look controls (the backend's content settings).
namespace Tarsk::ViewModels {

struct BaseSensitivities {
    float baseTouchSensitvity = 0;
    float baseJoystickSensitvity = 0;
    bool operator==(const BaseSensitivities&) const = default;
};

} // namespace Tarsk::ViewModels
