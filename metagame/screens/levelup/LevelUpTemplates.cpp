/*
 * Builds the level-up window's object tree in code and registers the builder under the window's
 * address. The parts it makes are stored in the fields that LevelUpView's and the preview's
 * bindings work on.
 */
#include "metagame/screens/levelup/LevelUpTemplates.h"

#include "metagame/screens/levelup/LevelUpView.h"
#include "metagame/screens/ScreenTemplateParts.h"

namespace Tarsk::Views {

using namespace Templates;

std::string LevelUpAddress() { return Address("LevelUpView"); }

Engine::Ref<Engine::SceneObject> BuildLevelUpTemplate() {
    auto window = Engine::SceneObject::CreateUI("LevelUpView");
    // Kept inactive while the parts are added, and switched on only when every field of the view
    // is set.
    window->SetActive(false);
    auto view = window->AddComponent<LevelUpView>();
    const auto root = window->transform();
    view->levelText = Text("Level", root);
    // The state names must equal NextVisible and NextHidden of LevelUpViewModel, whose state text
    // is bound to this switch.
    view->nextVisible = Switch("NextVisible", {"visible", "hidden"}, root);

    auto next = Child("Next", view->nextVisible->transform())->AddComponent<LevelUpNextView>();
    next->levelText = Text("Level", next->transform());
    next->locationText = Text("Location", next->transform());
    auto icons = Child("Icons", next->transform());
    auto icon = Child("Icon", icons->transform());
    // Only a template for the preview's icons, so it stays inactive when the window is activated.
    icon->SetActive(false);
    auto iconView = icon->AddComponent<LevelUpUnlockableView>();
    iconView->icon = icon->AddComponent<Engine::Image>();
    next->unlockableTemplate = iconView;
    view->nextView = next;

    view->claimButton = PlainButton("Continue", root);
    window->SetActive(true);
    return window;
}

void RegisterLevelUpTemplate() {
    Engine::Assets::RegisterTemplate(LevelUpAddress(), [] { return BuildLevelUpTemplate(); });
}

} // namespace Tarsk::Views
