// The screen kit's main screen, hunt summary and album windows.
#include "metagame/screens/album/ZombieAlbumView.h"
#include "metagame/screens/main/MainscreenTemplates.h"
#include "metagame/screens/main/MainscreenView.h"
#include "metagame/tests/support/screens/ScreenTest.h"
#include "minigame/flow/MinigameSummaryContent.h"
#include "minigame/flow/MinigameSummaryView.h"

namespace Tarsk::Testing {

// The two windows with an address function also pass a builder for their template; the album
// passes only its address.
void ScreenTest::RegisterScreenWindows() {
    RegisterWindow<Views::MainscreenView>(Views::MainscreenAddress(),
                                          [] { return Views::BuildMainscreenTemplate(); });
    RegisterWindow<Views::MinigameSummaryView>(Project::Code::States::MinigameSummaryAddress(), [] {
        return Project::Code::States::BuildMinigameSummaryTemplate();
    });
    RegisterWindow<Views::ZombieAlbumView>("ui/album");
    RegisterHubWindows();
}

Engine::Ref<Views::MainscreenView>
ScreenTest::OpenMainscreen(std::shared_ptr<ViewModels::MainscreenViewModel> model) {
    // A null model is replaced by a new one over the test's context, so pass a model only to
    // prepare or watch it.
    if (!model) model = std::make_shared<ViewModels::MainscreenViewModel>(context);
    auto view = Add<Views::MainscreenView>(model);
    // The view is returned after one frame has run, not straight after it was added.
    Frame();
    return view;
}

} // namespace Tarsk::Testing
