/*
 * Builds the loading and connection-issues windows in code and registers each builder under its
 * own address. Both are assembled while inactive and activated last, so the views' fields are
 * complete by then.
 */
#include "metagame/screens/loading/LoadingTemplates.h"

#include "metagame/screens/ScreenTemplateParts.h"
#include "metagame/screens/loading/ConnectionIssuesView.h"
#include "metagame/screens/loading/LoadingView.h"

namespace Tarsk::Views {

using namespace Templates;

std::string LoadingAddress() { return Address("LoadingView"); }

Engine::Ref<Engine::SceneObject> BuildLoadingTemplate() {
    auto window = Engine::SceneObject::CreateUI("LoadingView");
    window->SetActive(false);
    // The view has no fields to fill, so the returned component is not kept.
    window->AddComponent<LoadingView>();
    Picture("Backdrop", window->transform());
    window->SetActive(true);
    return window;
}

void RegisterLoadingTemplate() {
    Engine::Assets::RegisterTemplate(LoadingAddress(), [] { return BuildLoadingTemplate(); });
}

// The address uses a longer name than the class ConnectionIssuesView, so it cannot be derived from
// the type.
std::string ConnectionIssuesAddress() { return Address("InternetConnectionIssuesView"); }

Engine::Ref<Engine::SceneObject> BuildConnectionIssuesTemplate() {
    auto window = Engine::SceneObject::CreateUI("InternetConnectionIssuesView");
    window->SetActive(false);
    auto view = window->AddComponent<ConnectionIssuesView>();
    const auto root = window->transform();
    view->title = Text("Title", root);
    // This text and the description stay as set here: the view model's Title and Description are
    // null, and the view skips binding them.
    view->title->SetText("No connection");
    view->description = Text("Description", root);
    view->description->SetText("The connection to the server was lost. Reconnecting...");
    view->okButton = GameButton("Ok", root);
    // Uses the view model's own constant, so the switch's single state matches the text bound to
    // it.
    view->stateSwitch = Switch("State", {ViewModels::ConnectionIssuesViewModel::RETRYING}, root);
    window->SetActive(true);
    return window;
}

void RegisterConnectionIssuesTemplate() {
    Engine::Assets::RegisterTemplate(ConnectionIssuesAddress(), [] { return BuildConnectionIssuesTemplate(); });
}

} // namespace Tarsk::Views
