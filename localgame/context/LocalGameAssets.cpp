/*
 * Turns embedded texts into fresh settings objects and supplies a factory for each window the
 * local mode can open. The settings half goes from an asset name through EmbeddedText to JSON laid
 * over a new object. The window half rests on one static table: the address list, the registration
 * and the removal all walk it, so they agree on addresses and order. A window added to the table
 * is therefore picked up by all three, but the conductor keeps its own list and has to be changed
 * with it.
 */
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
#include "minigame/flow/MinigameSummaryContent.h"
#include "minigame/flow/MinigameWindowContent.h"

namespace Tarsk::LocalGame {

namespace {

// Each call makes a new object, so a caller may change its copy without touching another's. The
// name is set after the text is applied, so the lookup name is the one that stands. An unknown
// name throws out of EmbeddedText and no asset is returned.
template <class T> Engine::Ref<T> CreateAsset(std::string_view name) {
    auto asset = Engine::Object::Create<T>();
    Engine::Fields::FromJsonOverwrite(EmbeddedText(name), *asset);
    asset->SetName(std::string(name));
    return asset;
}

// "LoadingView" becomes "LoadingView" followed by the template extension; the table and the
// registry use this full form, not the bare name.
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
    // The controller sits on a child object under the window, and the view is handed it here,
    // before the template leaves the factory.
    view->inputSwitchController =
        Engine::SceneObject::CreateUI("Controls", window->transform())->AddComponent<InputSwitchController>();
    return window;
}

// Wires both buttons into the view's fields before returning, each on its own child object. The
// child names are separate from the template address, which comes from the table below.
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
    // Built once, on the first call, and kept until the program ends, so references into it stay
    // valid. Building it makes no window: a factory creates its scene objects when it is called.
    // The view type in each factory has to match the one the conductor registers for the same
    // address.
    static const std::vector<std::pair<std::string, std::function<Engine::Ref<Engine::SceneObject>()>>> templates = {
        {Address("MinigameSummaryView"), [] { return Project::Code::States::BuildMinigameSummaryTemplate(); }},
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

// Searches linearly and returns a view into the table's own text, without a copy. Asking for an
// absent "Foo" throws with "The given key 'Foo' was not present in the dictionary."
std::string_view EmbeddedText(std::string_view name) {
    for (const EmbeddedAsset& asset : EmbeddedAssets())
        if (asset.name == name) return asset.text;
    std::string message = "The given key '";
    message += name;
    message += "' was not present in the dictionary.";
    throw Engine::KeyNotFoundException(message);
}

// The settings' own text is applied first and the four references are assigned afterwards, so they
// replace whatever that text left in those fields. If one of the embedded texts is missing, the
// exception leaves before a half-filled object can be returned.
Engine::Ref<LocalGameSettings> CreateLocalGameSettings() {
    auto settings = CreateAsset<LocalGameSettings>("LocalGameSettings");
    // The view is copied into a string so that the text asset gets characters of its own.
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

// Removal goes by address alone, so it has to run before another mode registers its windows at
// these addresses.
void UnregisterLocalWindowTemplates() {
    for (const auto& [address, factory] : Templates()) Engine::Assets::Unregister(address);
}

} // namespace Tarsk::LocalGame
