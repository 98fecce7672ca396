#pragma once
// Stand-in of the social-login and analytics SDK: Init answers in the next frame's update with the
// settable outcome (initialised by default); every call is recorded.
#include <functional>
#include <vector>

#include "engine/sdk/SdkCall.h"

namespace Engine {

class SocialSdk {
public:
    static bool IsInitialized();
    // onHideGame is never called headless (there is no game window to hide).
    static void Init(std::function<void()> onInitComplete,
                     std::function<void(bool isGameShown)> onHideGame = {});
    static void ActivateApp();
    static const std::vector<SdkCall>& calls();

    static void SetInitSucceedsForTests(bool succeeds);
};

} // namespace Engine
