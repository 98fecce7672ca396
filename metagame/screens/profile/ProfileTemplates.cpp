/*
 * Builds the profile window's widget tree in code and registers it under an address.
 * BuildPlayerProfileTemplate creates the window switched off, lets one builder per panel fill its
 * holder and widget references, and switches the window on last. Registration stores the builder
 * and not a finished window, so the tree is made when that builder is called.
 */
#include "metagame/screens/profile/ProfileTemplates.h"

#include "engine/ui/InputField.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "metagame/screens/ScreenTemplateParts.h"
#include "metagame/screens/profile/AvatarsView.h"
#include "metagame/screens/profile/BestScoreView.h"
#include "metagame/screens/profile/PlayerDetailsView.h"
#include "metagame/screens/profile/PlayerProfileMenuView.h"
#include "metagame/screens/profile/PlayerProfileView.h"

namespace Tarsk::Views {

using namespace Templates;

namespace {

// Held gets the window's own holder field by reference and returns the view, whose widgets are
// filled in here. stars is left unset, which BestScoreView's bindings allow for.
void BuildBestScore(const Engine::Ref<Engine::Transform>& parent, Engine::Ref<BestScoreViewWrapper>& wrapper) {
    auto panel = Held<BestScoreViewWrapper, BestScoreView>("BestScore", parent, wrapper);
    const auto root = panel->transform();
    panel->preyText = Text("Prey", root);
    panel->rarityText = Text("Rarity", root);
    panel->scoreText = Text("Score", root);
    panel->locationText = Text("Location", root);
    panel->preyIcon = Picture("PreyIcon", root);
    panel->locationIcon = Picture("LocationIcon", root);
    panel->bestScoreButton = PlainButton("BestScoreButton", root);
    panel->bestTargetButton = PlainButton("BestTargetButton", root);
}

void BuildDetails(const Engine::Ref<Engine::Transform>& parent, Engine::Ref<PlayerDetailsViewWrapper>& wrapper) {
    auto details = Held<PlayerDetailsViewWrapper, PlayerDetailsView>("Details", parent, wrapper);
    const auto root = details->transform();
    details->xpText = Text("XP", root);
    details->levelText = Text("Level", root);
    auto input = Child("Name", root)->AddComponent<Engine::InputField>();
    // The label is a child of the field and must also be set as its text component, since
    // PlayerDetailsView turns rich text off through it.
    input->SetTextComponent(Text("Text", input->transform()));
    details->nameInput = input;
    details->avatarIcon = Picture("Avatar", root);
    details->progressBar = Picture("Progress", root);
    details->editNameButton = GameButton("EditName", root);
    details->randomizeNameButton = GameButton("RandomizeName", root);
}

void BuildAvatars(const Engine::Ref<Engine::Transform>& parent, const Engine::Ref<Engine::Transform>& templates,
                  Engine::Ref<AvatarsViewWrapper>& wrapper) {
    auto avatars = Held<AvatarsViewWrapper, AvatarsView>("Avatars", parent, wrapper);
    avatars->avatars = LaidOut<Engine::HorizontalLayoutGroup>("Icons", avatars->transform());
    // The icon is built under the templates object instead of the panel, as it is a pattern for
    // the avatars view and not an icon to show.
    auto icon = Child("AvatarIcon", templates)->AddComponent<AvatarIconView>();
    icon->icon = Picture("Icon", icon->transform());
    icon->selectedStateSwitch = Switch("Selected", {"on", "off"}, icon->transform());
    icon->button = GameButton("Button", icon->transform());
    avatars->iconTemplate = icon;
}

} // namespace

// Outside the unnamed namespace and returning the view, unlike the builders above, so code in
// other source files can add the same menu to a window of its own.
Engine::Ref<PlayerProfileMenuView> BuildProfileMenu(const Engine::Ref<Engine::Transform>& parent,
                                                    Engine::Ref<PlayerProfileMenuViewWrapper>& wrapper) {
    auto menu = Held<PlayerProfileMenuViewWrapper, PlayerProfileMenuView>("Menu", parent, wrapper);
    menu->profileButton = GameButton("Profile", menu->transform());
    menu->settingsButton = GameButton("Settings", menu->transform());
    return menu;
}

std::string PlayerProfileAddress() { return Address("PlayerProfileView"); }

Engine::Ref<Engine::SceneObject> BuildPlayerProfileTemplate() {
    auto window = Engine::SceneObject::CreateUI("PlayerProfileView");
    // The window stays off until its references are set, so it is not active with half of them
    // missing.
    window->SetActive(false);
    auto view = window->AddComponent<PlayerProfileView>();
    const auto root = window->transform();
    view->backButton = ButtonHolder("Back", root);
    auto templates = Child("Templates", root);
    // Switched off on its own account, so it stays hidden when the window is switched on at the
    // end.
    templates->SetActive(false);
    BuildBestScore(root, view->bestScoreViewWrapper);
    BuildDetails(root, view->playerDetailsViewWrapper);
    BuildAvatars(root, templates->transform(), view->avatarsViewWrapper);
    BuildProfileMenu(root, view->menuViewWrapper);
    window->SetActive(true);
    return window;
}

void RegisterPlayerProfileTemplate() {
    // The lambda builds a new window at each call; no built instance is kept here.
    Engine::Assets::RegisterTemplate(PlayerProfileAddress(), [] { return BuildPlayerProfileTemplate(); });
}

} // namespace Tarsk::Views
