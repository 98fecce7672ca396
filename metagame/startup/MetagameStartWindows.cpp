// The metagame conductor's first windows: start, main screen and album.
#include "game/input/InputSwitchView.h"
#include "metagame/screens/album/ZombieAlbumView.h"
#include "metagame/screens/loading/LoadingView.h"
#include "metagame/screens/main/MainscreenView.h"
#include "metagame/screens/server/ChooseServerView.h"
#include "metagame/startup/MetagameConductors.h"

namespace Tarsk {

void MetagameTarskConductor::RegisterStartWindows() {
    // The server chooser is a development surface: a release build cannot reach it.
    if (IsDevelopmentBuild()) {
        Views::ChooseServerView::RegisterTemplate();
        Register<Views::ChooseServerView>("ChooseServerView");
    }
    Register<Views::LoadingView>("LoadingView");
    Register<Views::InputSwitchView>("InputSwitch");
    Register<Views::MainscreenView>("MainscreenView");
    Register<Views::ZombieAlbumView>("ZombieAlbumView");
}

} // namespace Tarsk
