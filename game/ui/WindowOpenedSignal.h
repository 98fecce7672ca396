#pragma once
#include <memory>

#include "game/context/Signal.h"

namespace Tarsk::ViewModels {

template <class... T>
class TarskWindowViewModel;

// Dispatched with a window view model each time its window becomes the active window.
class WindowOpenedSignal : public Code::Signals::Signal<std::shared_ptr<TarskWindowViewModel<>>> {};

} // namespace Tarsk::ViewModels
