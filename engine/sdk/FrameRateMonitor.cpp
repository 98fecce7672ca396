#include "engine/sdk/FrameRateMonitor.h"

// The stored fields of FrameRateMonitor's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::FrameRateMonitor, Behaviour)
