#include "ui/windows/FadeOutAnimation.h"

#include "ui/windows/WindowFade.h"

namespace ZEV::WindowManager {

Engine::Task<> FadeOutAnimation::Run(WindowRef window) { return detail::RunFade(std::move(window), duration, ease, false); }

} // namespace ZEV::WindowManager

// The stored fields of FadeOutAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::WindowManager::FadeOutAnimation, ScriptableWindowAnimation, duration, ease)
