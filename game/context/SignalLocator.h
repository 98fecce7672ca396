#pragma once
#include "game/context/ISignal.h"
#include "game/context/ServiceLocator.h"

namespace Tarsk::Code::Signals {

// A context's signals, one per signal class.
class SignalLocator : public ServiceLocator<ISignal> {};

} // namespace Tarsk::Code::Signals
