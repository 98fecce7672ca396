#pragma once
// Profiler markers of the UI (a button's click, "Button.onClick"): counted per name for tests; nothing
// is sampled. Cleared by the test reset.
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {

class UiProfiler {
public:
    static void AddMarker(const std::string& name, const Ref<Object>& object);
    static int markerCount(const std::string& name);
};

} // namespace Engine
