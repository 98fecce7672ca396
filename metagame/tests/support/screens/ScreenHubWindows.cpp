// The screen kit's windows for the screens the hub opens.
#include "metagame/screens/events/EventsHubView.h"
#include "metagame/screens/ranking/RankingScreenView.h"
#include "metagame/screens/weapons/WeaponWindowView.h"
#include "metagame/tests/support/screens/ScreenTest.h"

namespace Tarsk::Testing {

void ScreenTest::RegisterHubWindows() {
    RegisterWindow<Views::WeaponWindowView>("ui/weapons");
    RegisterWindow<Views::EventsHubView>("ui/events");
    RegisterWindow<Views::RankingScreenView>("ui/ranking");
}

} // namespace Tarsk::Testing
