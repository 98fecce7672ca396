/*
 * Counts markers by name in one map shared by the whole process.
 */
#include "engine/ui/UiProfiler.h"

#include <map>

#include "engine/app/Application.h"

namespace Engine {

namespace {
std::map<std::string, int, std::less<>>& Counts() {
    static auto* counts = [] {
        // The hook is added once, with the map, and its captured pointer stays valid because the
        // map is never deleted.
        auto* c = new std::map<std::string, int, std::less<>>(); // lives for the process
        Application::AddResetHook([c] { c->clear(); });
        return c;
    }();
    return *counts;
}
} // namespace

void UiProfiler::AddMarker(const std::string& name, const Ref<Object>&) {
    ++Counts()[name];
}

int UiProfiler::markerCount(const std::string& name) {
    // find adds no entry for an unknown name, unlike the operator[] used when counting.
    auto it = Counts().find(name);
    return it == Counts().end() ? 0 : it->second;
}

} // namespace Engine
