// The game's scene "Game" brings a template for every window the metagame's flows open (the sign-in
// windows, the error popup, the tooltips, the toast, the on-screen controls), so a program built on it
// registers none of its own; each template's view has the parts its bindings use.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Resources.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneManager.h"
#include "game/input/InputSwitchView.h"
#include "game/ui/ErrorView.h"
#include "game/ui/ToastView.h"
#include "game/ui/TooltipView.h"
#include "metagame/screens/loading/ConnectionIssuesView.h"
#include "metagame/screens/loading/LoadingView.h"
#include "metagame/startup/GameScene.h"
#include "metagame/startup/MetagameInitializer.h"
#include "metagame/tests/support/StartupFixture.h"

namespace {

using namespace Tarsk;
using namespace Tarsk::Testing;

// Pairs a window's base name with a check on its instance. The name goes through WithExtension to
// become the address that the template is registered under.
struct Expected {
    const char* base;
    // Whether the window's view has every part it binds.
    std::function<bool(Engine::SceneObject&)> complete;
};

// Builds the check from pointers to the view's members. With no pointers the fold over && is true,
// so Has<Views::LoadingView>() asks just for the component to be present.
template <class TView, class... Parts>
std::function<bool(Engine::SceneObject&)> Has(Parts TView::*... parts) {
    // Captures by value because the lambda outlives this call and is stored in the list.
    return [=](Engine::SceneObject& window) {
        auto view = window.GetComponent<TView>();
        // The view is tested first, so a window without the component yields false before any
        // member is read through it.
        return view && (static_cast<bool>((*view).*parts) && ...);
    };
}

const std::vector<Expected>& Windows() {
    // Built once and shared by both loops of the test, so the addresses cleared are the same ones
    // checked later.
    static const std::vector<Expected> windows = {
        {"LoadingView", Has<Views::LoadingView>()},
        {"InternetConnectionIssuesView",
         Has(&Views::ConnectionIssuesView::title, &Views::ConnectionIssuesView::description,
             &Views::ConnectionIssuesView::okButton, &Views::ConnectionIssuesView::stateSwitch)},
        {"DefaultPopupView",
         Has(&Views::ErrorView::title, &Views::ErrorView::description, &Views::ErrorView::okButton)},
        {"BasicTooltipView",
         Has(&Views::TooltipView::title, &Views::TooltipView::description, &Views::TooltipView::button)},
        {"TooltipAndIconView", Has(&Views::TooltipAndIconView::title, &Views::TooltipAndIconView::description,
                                   &Views::TooltipAndIconView::button, &Views::TooltipAndIconView::icon)},
        {"ToastView", Has(&Views::ToastView::text, &Views::ToastView::visibilityStateSwitch)},
        {"InputSwitch", Has(&Views::InputSwitchView::inputSwitchController)},
    };
    return windows;
}

TEST_F(StartupTest, TheGameSceneRegistersATemplateForEveryWindowTheFlowsOpen) {
    Engine::Resources::SetRoot(std::string(KTVR_SOURCE_DIR) + "/assets");
    // Clears these addresses before the scene loads; a template registered earlier would otherwise
    // satisfy the checks even if the scene brought none.
    for (const auto& window : Windows())
        Engine::Assets::Unregister(WithExtension(window.base));
    settings->isDev = false;
    AddGameScene(settings, minigameSettings);
    Engine::SceneManager::LoadScene("Game");
    auto initializer = Engine::Object::FindObjectOfType<MetagameInitializer>();
    ASSERT_TRUE(initializer && initializer->Metagame());
    metagame = initializer->Metagame();
    EXPECT_EQ(initializer->settings.Lock(), settings.Lock())
        << "the given settings in place of the packed ones";

    // A missing template ends the test, while an incomplete view is reported and the loop goes on
    // to the next window.
    for (const auto& window : Windows()) {
        const std::string address = WithExtension(window.base);
        ASSERT_TRUE(Engine::Assets::IsRegistered(address)) << address;
        // No frame runs between this call and the check, so the instantiation has to complete at
        // once.
        auto made = Engine::Assets::InstantiateAsync(address);
        ASSERT_TRUE(made.IsCompletedSuccessfully()) << address;
        auto object = made.Result();
        EXPECT_TRUE(window.complete(*object)) << address;
        Engine::Object::Destroy(object);
    }
    Engine::Resources::SetRoot("");
}

} // namespace
