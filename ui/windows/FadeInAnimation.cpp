#include "ui/windows/FadeInAnimation.h"

#include "ui/windows/WindowFade.h"

namespace ZEV::WindowManager {

Engine::Task<> FadeInAnimation::Run(WindowRef window) { return detail::RunFade(std::move(window), duration, ease, true); }

} // namespace ZEV::WindowManager

// The stored fields of FadeInAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::WindowManager::FadeInAnimation, ScriptableWindowAnimation, duration, ease)
