#pragma once
#include <cstdint>

namespace Tarsk::ViewModels {

// The window layer a holder of a context shows its windows in; each layer has its own window manager.
enum class WindowLayer : std::int32_t {
    Default = 0,
    Critical = 1,
};

} // namespace Tarsk::ViewModels
