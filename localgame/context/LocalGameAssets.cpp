#include "localgame/context/LocalGameAssets.h"

#include <functional>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/ImageProgressBar.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/input/InputSwitchController.h"
#include "game/input/InputSwitchView.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TooltipView.h"
#include "localgame/screens/DebugChangeWeaponView.h"
#include "localgame/screens/LocalLoadingView.h"
#include "localgame/screens/LocalMainscreenView.h"
#include "localgame/screens/LocalSettingsView.h"
#include "localgame/screens/PreysGroupIndexSelectorView.h"
#include "minigame/flow/MinigameSummaryView.h"
#include "minigame/flow/MinigameWindowContent.h"

namespace Tarsk::LocalGame {

namespace {

template <class T> Engine::Ref<T> CreateAsset(std::string_view name) {
    auto asset = Engine::Object::Create<T>();
    Engine::Fields::FromJsonOverwrite(EmbeddedText(name), *asset);
    asset->SetName(std::string(name));
    return asset;
}

std::string Address(const char* name) {
    std::string address = name;
    address += Engine::Assets::templateExtension;
    return address;
}

// A window object holding the view component, stretched over its layer.
template <class TView> Engine::Ref<Engine::SceneObject> Window(const char* name) {
    auto window = Engine::SceneObject::CreateUI(name);
    window->template AddComponent<TView>();
    return window;
}

// The on-screen controls' window: its view hands the settings to a controller (no sticks here).
Engine::Ref<Engine::SceneObject> InputSwitchWindow() {
    auto window = Engine::SceneObject::CreateUI("InputSwitch");
    auto view = window->AddComponent<Views::InputSwitchView>();
    view->inputSwitchController =
        Engine::SceneObject::CreateUI("Controls", window->transform())->AddComponent<InputSwitchController>();
    return window;
}

Engine::Ref<Views::StateSwitch::TarskStateSwitch> Switch(std::vector<std::string> states,
                                                         const Engine::Ref<Engine::Transform>& parent) {
    auto object = Engine::SceneObject::Create("Switch", parent);
    auto stateSwitch = object->AddComponent<Views::StateSwitch::TarskStateSwitch>();
    stateSwitch->data.states = ZEV::Base::SerializableList<std::string>(std::move(states));
    return stateSwitch;
}

Engine::Ref<Engine::TextLabel> Text(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    return Engine::SceneObject::CreateUI(name, parent)->AddComponent<Engine::TextLabel>();
}

// The summary: the prey rows from an inactive icon template, the selected prey's details, the kill
// progress, the score lines and the reward switch, and the ok button.
Engine::Ref<Engine::SceneObject> SummaryWindow() {
    auto window = Engine::SceneObject::CreateUI("MinigameSummaryView");
    window->SetActive(false);
    auto view = window->AddComponent<Views::MinigameSummaryView>();
    const auto root = window->transform();

    auto icon = Engine::SceneObject::CreateUI("PreyIcon", root);
    icon->SetActive(false);
    auto iconView = icon->AddComponent<Views::PreyIconView>();
    iconView->icon = icon->AddComponent<Engine::Image>();
    iconView->button = icon->AddComponent<Engine::Button>();
    iconView->escapedStateSwitch = Switch({"default", "escaped"}, icon->transform());
    iconView->selectedStateSwitch = Switch({"on", "off"}, icon->transform());
    iconView->rarityStateSwitch = Switch({"common", "rare", "epic", "mythic", "legendary"}, icon->transform());
    view->preyIconTemplate = iconView;

    auto details = Engine::SceneObject::CreateUI("PreyDetails", root);
    auto detailsView = details->AddComponent<Views::SummaryPreyDetailsView>();
    detailsView->preyNameText = Text("Name", details->transform());
    detailsView->pointsText = Text("Points", details->transform());
    detailsView->rankText = Text("Rank", details->transform());
    detailsView->icon = Engine::SceneObject::CreateUI("Picture", details->transform())->AddComponent<Engine::Image>();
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
    auto scoreView = score->AddComponent<Views::MinigameSummaryScoreDetailsView>();
    scoreView->summaryScore = Text("Total", score->transform());
    auto line = Engine::SceneObject::CreateUI("Line", score->transform());
    line->SetActive(false);
    auto lineView = line->AddComponent<Views::MinigameSummaryScoreDetailView>();
    lineView->title = Text("Title", line->transform());
    lineView->points = Text("Points", line->transform());
    lineView->colorStateSwitch = Switch({"green", "red"}, line->transform());
    auto buff = Engine::SceneObject::CreateUI("Buff", line->transform());
    buff->SetActive(false);
    auto buffView = buff->AddComponent<Views::SmallBuffIconView>();
    buffView->icon = buff->AddComponent<Engine::Image>();
    lineView->buffIconTemplate = buffView;
    scoreView->detailTemplate = lineView;
    view->summaryScore = scoreView;

    view->rewardVisible = Switch({"on", "off"}, root);
    auto ok = Engine::SceneObject::CreateUI("OkButton", root);
    ok->AddComponent<Engine::Image>();
    view->okButton = ok->AddComponent<Engine::Button>();
    window->SetActive(true);
    return window;
}

Engine::Ref<Engine::SceneObject> MainscreenWindow() {
    auto window = Engine::SceneObject::CreateUI("MainscreenViewLocal");
    auto view = window->AddComponent<Views::LocalMainscreenView>();
    view->beginMinigameButton =
        Engine::SceneObject::CreateUI("BeginMinigameButton", window->transform())->AddComponent<Views::TarskButton>();
    view->weaponPanel = Engine::SceneObject::CreateUI("WeaponPanel", window->transform())->AddComponent<Views::TarskButton>();
    return window;
}

// The ten windows in the conductor's order, one factory per view type.
const std::vector<std::pair<std::string, std::function<Engine::Ref<Engine::SceneObject>()>>>& Templates() {
    static const std::vector<std::pair<std::string, std::function<Engine::Ref<Engine::SceneObject>()>>> templates = {
        {Address("MinigameSummaryView"), [] { return SummaryWindow(); }},
        {Address("MinigameWindow"), [] { return Project::Code::States::BuildMinigameWindowTemplate(); }},
        {Address("LoadingView"), [] { return Window<Views::LocalLoadingView>("LoadingView"); }},
        {Address("InputSwitch"), [] { return InputSwitchWindow(); }},
        {Address("MainscreenViewLocal"), [] { return MainscreenWindow(); }},
        {Address("ZombieGroupSizeSelector"), [] { return Views::PreysGroupIndexSelectorView::CreateTemplate(); }},
        {Address("DebugChangeWeapon"), [] { return Views::DebugChangeWeaponView::CreateTemplate(); }},
        {Address("SettingsViewLocal"), [] { return Views::LocalSettingsView::CreateTemplate(); }},
        {Address("BasicTooltipView"), [] { return Window<Views::TooltipView>("BasicTooltipView"); }},
        {Address("TooltipAndIconView"), [] { return Window<Views::TooltipAndIconView>("TooltipAndIconView"); }},
    };
    return templates;
}

} // namespace

std::string_view EmbeddedText(std::string_view name) {
    for (const EmbeddedAsset& asset : EmbeddedAssets())
        if (asset.name == name) return asset.text;
    std::string message = "The given key '";
    message += name;
    message += "' was not present in the dictionary.";
    throw Engine::KeyNotFoundException(message);
}

Engine::Ref<LocalGameSettings> CreateLocalGameSettings() {
    auto settings = CreateAsset<LocalGameSettings>("LocalGameSettings");
    settings->model = Engine::Object::Create<Engine::TextAsset>(std::string(EmbeddedText("LocalContentModel")));
    settings->preys = CreateAsset<Content::Model::Animals::PreyContentModelSO>("LocalPreys");
    settings->weapons = CreateAsset<Content::Model::Animals::WeaponContentModelSO>("LocalWeapons");
    settings->paths = CreateAsset<::Assets::Tarsk::Content::Model::PathContentModelSO>("LocalPaths");
    return settings;
}

Engine::Ref<Project::Settings::GameSettings> CreateGameSettings() {
    return CreateAsset<Project::Settings::GameSettings>("LocalGameGameSettings");
}

Engine::Ref<Project::Settings::MinigameSettings> CreateMinigameSettings() {
    return CreateAsset<Project::Settings::MinigameSettings>("LocalMinigameSettings");
}

const std::vector<std::string>& LocalWindowAddresses() {
    static const std::vector<std::string> addresses = [] {
        std::vector<std::string> list;
        for (const auto& [address, factory] : Templates()) list.push_back(address);
        return list;
    }();
    return addresses;
}

void RegisterLocalWindowTemplates() {
    for (const auto& [address, factory] : Templates()) Engine::Assets::RegisterTemplate(address, factory);
}

void UnregisterLocalWindowTemplates() {
    for (const auto& [address, factory] : Templates()) Engine::Assets::Unregister(address);
}

} // namespace Tarsk::LocalGame
