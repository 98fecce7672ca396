#pragma once
#include <string>

#include "game/context/Signal.h"

namespace Tarsk::Systems {

// The toast system asks the toast window to show a text for the duration (seconds).
class ShowToastSignal : public Code::Signals::Signal<std::string, float> {};
// The toast window has finished hiding a toast.
class ToastHiddenSignal : public Code::Signals::Signal<> {};

} // namespace Tarsk::Systems
