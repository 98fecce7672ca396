// The screen kit's windows: the only source of the kit that names the screens' window classes, so the
// kit's other sources compile without their headers.
#include "metagame/screens/album/ZombieAlbumView.h"
#include "metagame/screens/events/EventsHubView.h"
#include "metagame/screens/main/MainscreenTemplates.h"
#include "metagame/screens/main/MainscreenView.h"
#include "metagame/screens/ranking/RankingScreenView.h"
#include "metagame/screens/weapons/WeaponWindowView.h"
#include "metagame/tests/support/screens/ScreenTest.h"
#include "minigame/flow/MinigameSummaryContent.h"
#include "minigame/flow/MinigameSummaryView.h"

namespace Tarsk::Testing {

void ScreenTest::RegisterScreenWindows() {
    RegisterWindow<Views::MainscreenView>(Views::MainscreenAddress(),
                                          [] { return Views::BuildMainscreenTemplate(); });
    RegisterWindow<Views::MinigameSummaryView>(Project::Code::States::MinigameSummaryAddress(), [] {
        return Project::Code::States::BuildMinigameSummaryTemplate();
    });
    RegisterWindow<Views::ZombieAlbumView>("ui/album");
    RegisterWindow<Views::WeaponWindowView>("ui/weapons");
    RegisterWindow<Views::EventsHubView>("ui/events");
    RegisterWindow<Views::RankingScreenView>("ui/ranking");
}

Engine::Ref<Views::MainscreenView>
ScreenTest::OpenMainscreen(std::shared_ptr<ViewModels::MainscreenViewModel> model) {
    if (!model) model = std::make_shared<ViewModels::MainscreenViewModel>(context);
    auto view = Add<Views::MainscreenView>(model);
    Frame();
    return view;
}

} // namespace Tarsk::Testing
