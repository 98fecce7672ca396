#include "game/ui/ProgressBar.h"

#include <cmath>

namespace ZEV::MVVM {

float ProgressBar::Shown(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace ZEV::MVVM

// The stored fields of ProgressBar's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::MVVM::ProgressBar, Engine::Behaviour, progress)
