/*
 * Builds the hunt summary window in code as a tree of scene objects and registers the builder
 * under the window's address. Each view component is created beside its widgets and given
 * references to them, which the views' CreateBindings later connects to the view models. Repeating
 * parts, namely prey icon, score line and buff icon, exist once as inactive patterns. A widget
 * reference left unset here stays null, so the view must either treat it as optional or have it
 * filled in this builder.
 */
#include "minigame/flow/MinigameSummaryContent.h"

#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/ImageProgressBar.h"
#include "game/ui/TarskStateSwitch.h"
#include "minigame/flow/MinigameSummaryView.h"

namespace Project::Code::States {

namespace {

// The state names must match the strings the view models publish: the score line's switch takes
// "green" and "red", the values its view model chooses from.
Engine::Ref<Tarsk::Views::StateSwitch::TarskStateSwitch> Switch(std::vector<std::string> states,
                                                                const Engine::Ref<Engine::Transform>& parent) {
    auto object = Engine::SceneObject::Create("Switch", parent);
    auto stateSwitch = object->AddComponent<Tarsk::Views::StateSwitch::TarskStateSwitch>();
    stateSwitch->data.states = ZEV::Base::SerializableList<std::string>(std::move(states));
    return stateSwitch;
}

Engine::Ref<Engine::TextLabel> Text(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    return Engine::SceneObject::CreateUI(name, parent)->AddComponent<Engine::TextLabel>();
}

} // namespace

Engine::Ref<Engine::SceneObject> BuildMinigameSummaryTemplate() {
    auto window = Engine::SceneObject::CreateUI("MinigameSummaryView");
    // The window stays inactive until the last step, so the tree is not active while its
    // references are still being filled in.
    window->SetActive(false);
    auto view = window->AddComponent<Tarsk::Views::MinigameSummaryView>();
    const auto root = window->transform();

    auto icon = Engine::SceneObject::CreateUI("PreyIcon", root);
    // This object stays inactive even after the window is switched on, as it is only the pattern
    // for the rows of both the primary and the secondary prey lists.
    icon->SetActive(false);
    auto iconView = icon->AddComponent<Tarsk::Views::PreyIconView>();
    iconView->icon = icon->AddComponent<Engine::Image>();
    iconView->button = icon->AddComponent<Engine::Button>();
    iconView->escapedStateSwitch = Switch({"default", "escaped"}, icon->transform());
    iconView->selectedStateSwitch = Switch({"on", "off"}, icon->transform());
    iconView->rarityStateSwitch = Switch({"common", "rare", "epic", "mythic", "legendary"}, icon->transform());
    view->preyIconTemplate = iconView;

    auto details = Engine::SceneObject::CreateUI("PreyDetails", root);
    auto detailsView = details->AddComponent<Tarsk::Views::SummaryPreyDetailsView>();
    detailsView->preyNameText = Text("Name", details->transform());
    detailsView->pointsText = Text("Points", details->transform());
    detailsView->rankText = Text("Rank", details->transform());
    detailsView->icon = Engine::SceneObject::CreateUI("Picture", details->transform())->AddComponent<Engine::Image>();
    // Only the escape switch is supplied. The stars grid and the rarity, tooltip and badge
    // switches stay null, and SummaryPreyDetailsView skips those when it binds.
    detailsView->escapeStateSwitch = Switch({"default", "escaped"}, details->transform());
    view->preyDetails = detailsView;

    auto bar = Engine::SceneObject::CreateUI("Progress", root);
    auto progress = bar->AddComponent<ZEV::MVVM::ImageProgressBar>();
    progress->image = bar->AddComponent<Engine::Image>();
    view->progress = progress;
    view->progressText = Text("ProgressText", root);
    view->killedZombieText = Text("PrimaryHeader", root);
    view->secondaryPreyHeaderText = Text("SecondaryHeader", root);

    auto score = Engine::SceneObject::CreateUI("Score", root);
    auto scoreView = score->AddComponent<Tarsk::Views::MinigameSummaryScoreDetailsView>();
    scoreView->summaryScore = Text("Total", score->transform());
    auto line = Engine::SceneObject::CreateUI("Line", score->transform());
    // The line is a pattern with another inside it: every score line builds its buff icons from
    // the "Buff" object below, so that one must be inactive as well.
    line->SetActive(false);
    auto lineView = line->AddComponent<Tarsk::Views::MinigameSummaryScoreDetailView>();
    lineView->title = Text("Title", line->transform());
    lineView->points = Text("Points", line->transform());
    lineView->colorStateSwitch = Switch({"green", "red"}, line->transform());
    auto buff = Engine::SceneObject::CreateUI("Buff", line->transform());
    buff->SetActive(false);
    auto buffView = buff->AddComponent<Tarsk::Views::SmallBuffIconView>();
    buffView->icon = buff->AddComponent<Engine::Image>();
    lineView->buffIconTemplate = buffView;
    scoreView->detailTemplate = lineView;
    view->summaryScore = scoreView;

    // Only the switch for the reward area is made. The view's reward reference stays null, and the
    // window then leaves out that binding.
    view->rewardVisible = Switch({"on", "off"}, root);
    auto ok = Engine::SceneObject::CreateUI("OkButton", root);
    ok->AddComponent<Engine::Image>();
    view->okButton = ok->AddComponent<Engine::Button>();
    window->SetActive(true);
    return window;
}

std::string MinigameSummaryAddress() {
    // Registration and lookup both go through this function, so the name and the extension cannot
    // drift apart.
    std::string address = "MinigameSummaryView";
    address += Engine::Assets::templateExtension;
    return address;
}

void RegisterMinigameSummaryTemplate() {
    // The registry receives a function that builds the tree, not a finished window. The lambda
    // captures nothing, so it depends on no object's lifetime.
    Engine::Assets::RegisterTemplate(MinigameSummaryAddress(), [] { return BuildMinigameSummaryTemplate(); });
}

} // namespace Project::Code::States
