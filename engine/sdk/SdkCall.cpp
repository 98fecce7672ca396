/*
 * Keeps one call list per owner address; the reset hook clears the map, so references must not be
 * kept across a reset.
 */
#include "engine/sdk/SdkCall.h"

#include <map>

#include "engine/app/Application.h"

namespace Engine::detail {

std::vector<SdkCall>& SdkCallLog(const void* owner) {
    static auto* logs = [] {
        auto* l = new std::map<const void*, std::vector<SdkCall>>(); // lives for the process
        Application::AddResetHook([l] { l->clear(); });
        return l;
    }();
    return (*logs)[owner];
}

} // namespace Engine::detail
