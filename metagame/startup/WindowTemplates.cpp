/*
 * Builds the window objects for the error popup, the two tooltips, the toast and the on-screen
 * controls in code, and registers a factory for each with the engine's assets. Each Build function
 * passes the shared Window helper a name and a callback that creates the child parts and stores
 * them in the view's fields. Factories pairs each address with its Build function, and
 * RegisterGameWindowTemplates walks that table. A new window therefore needs both a Build function
 * and a row in the table.
 */
#include "metagame/startup/WindowTemplates.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/input/InputSwitchController.h"
#include "game/input/InputSwitchView.h"
#include "game/ui/ErrorView.h"
#include "game/ui/ToastView.h"
#include "game/ui/TooltipView.h"
#include "metagame/screens/ScreenTemplateParts.h"

namespace Tarsk::Views {

using namespace Templates;

namespace {

// The window object, inactive while its fields are set so that the view wakes with them.
template <class TView>
Engine::Ref<Engine::SceneObject>
Window(const char* name, const std::function<void(TView&, const Engine::Ref<Engine::Transform>&)>& furnish) {
    // The callback gets the view and the window's transform, so the parts it creates hang under
    // the window. Activation comes after it returns; activating sooner would wake the view with
    // its fields still unset.
    auto window = Engine::SceneObject::CreateUI(name);
    window->SetActive(false);
    auto view = window->AddComponent<TView>();
    furnish(*view, window->transform());
    window->SetActive(true);
    return window;
}

using Factory = Engine::Ref<Engine::SceneObject> (*)();

const std::vector<std::pair<std::string, Factory>>& Factories() {
    // Local to the function, so the table is built on the first call and not during static
    // initialisation, when Address might run before things it relies on. Later calls return the
    // same table.
    static const std::vector<std::pair<std::string, Factory>> factories = {
        {Address("DefaultPopupView"), &BuildErrorTemplate},
        {Address("BasicTooltipView"), &BuildTooltipTemplate},
        {Address("TooltipAndIconView"), &BuildTooltipAndIconTemplate},
        {Address("ToastView"), &BuildToastTemplate},
        {Address("InputSwitch"), &BuildInputSwitchTemplate},
    };
    return factories;
}

} // namespace

// The name given to the object matches the base name in this window's Factories row; the Build
// functions below follow the same pattern.
Engine::Ref<Engine::SceneObject> BuildErrorTemplate() {
    return Window<ErrorView>("DefaultPopupView",
                             [](ErrorView& view, const Engine::Ref<Engine::Transform>& root) {
                                 view.title = Text("Title", root);
                                 view.description = Text("Description", root);
                                 view.okButton = GameButton("Ok", root);
                             });
}

Engine::Ref<Engine::SceneObject> BuildTooltipTemplate() {
    return Window<TooltipView>("BasicTooltipView",
                               [](TooltipView& view, const Engine::Ref<Engine::Transform>& root) {
                                   view.title = Text("Title", root);
                                   view.description = Text("Description", root);
                                   view.button = GameButton("Hide", root);
                               });
}

Engine::Ref<Engine::SceneObject> BuildTooltipAndIconTemplate() {
    return Window<TooltipAndIconView>(
        "TooltipAndIconView", [](TooltipAndIconView& view, const Engine::Ref<Engine::Transform>& root) {
            view.title = Text("Title", root);
            view.description = Text("Description", root);
            view.button = GameButton("Hide", root);
            // The one part this tooltip has beyond the title, description and hide button of the
            // basic one.
            view.icon = Picture("Icon", root);
        });
}

Engine::Ref<Engine::SceneObject> BuildToastTemplate() {
    return Window<ToastView>("ToastView", [](ToastView& view, const Engine::Ref<Engine::Transform>& root) {
        view.text = Text("Text", root);
        // A switch with two named states, "on" and "off", which the view holds to change the
        // toast's visibility.
        view.visibilityStateSwitch = Switch("Visibility", {"on", "off"}, root);
    });
}

// No sticks here: the controller takes the settings the view hands it.
Engine::Ref<Engine::SceneObject> BuildInputSwitchTemplate() {
    return Window<InputSwitchView>(
        "InputSwitch", [](InputSwitchView& view, const Engine::Ref<Engine::Transform>& root) {
            // The controller sits on a child object named "Controls", not on the window itself,
            // and the view keeps the reference that AddComponent returns.
            view.inputSwitchController = Child("Controls", root)->AddComponent<InputSwitchController>();
        });
}

void RegisterGameWindowTemplates() {
    // Passes the function pointers on without calling them, so no window object is built by this
    // loop.
    for (const auto& [address, factory] : Factories())
        Engine::Assets::RegisterTemplate(address, factory);
}

} // namespace Tarsk::Views
