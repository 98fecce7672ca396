/*
 * Records Init and ActivateApp in the call log and delays the outcome of Init to a step scheduled
 * on the frame loop's Update, where the initialised flag is set just before the completion
 * callback runs. A reset restores both flags.
 */
#include "engine/sdk/SocialSdk.h"

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/time/PlayerLoop.h"

namespace Engine {

namespace {
struct State {
    bool initialized = false;
    bool succeeds = true;
};
State& S() {
    static State* state = [] {
        auto* s = new State(); // lives for the process: the reset hook points at it
        Application::AddResetHook([s] { *s = State(); });
        return s;
    }();
    return *state;
}
// Only its address matters: it keys this log in SdkCallLog.
int tag;
std::vector<SdkCall>& Log() {
    return detail::SdkCallLog(&tag);
}
} // namespace

bool SocialSdk::IsInitialized() {
    return S().initialized;
}

void SocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    (void)onHideGame;
    Log().push_back({"Init", Json::array()});
    PlayerLoop::Schedule(PlayerLoopTiming::Update, [done = std::move(onInitComplete)] {
        // The outcome is read here, not in Init, so SetInitSucceedsForTests still counts between
        // the two.
        S().initialized = S().succeeds;
        if (done) {
            try {
                done();
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
        return true;
    });
}

void SocialSdk::ActivateApp() {
    Log().push_back({"ActivateApp", Json::array()});
}
const std::vector<SdkCall>& SocialSdk::calls() {
    return Log();
}
void SocialSdk::SetInitSucceedsForTests(bool succeeds) {
    S().succeeds = succeeds;
}

} // namespace Engine
