#pragma once
// The main screen hub on the screen kit, started with the ranking system the hub's ranking window asks.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "metagame/screens/main/MainscreenViewModel.h"
#include "metagame/tests/support/screens/ScreenTest.h"

namespace Tarsk::Testing {

std::shared_ptr<ScriptedPhase> Phase(ScriptedPhase::Outcome outcome, bool waits = false);
::LevelUpInfo LevelUp(int level);
Engine::Task<> Fire(const ViewModels::MainscreenViewModel::Command& command);

class MainscreenTest : public ScreenTest {
protected:
    void SetUp() override;

    // Runs the hunt command until the result request has been sent.
    Engine::Task<> HuntUntilSent(const std::shared_ptr<ViewModels::MainscreenViewModel>& vm, std::size_t sent = 1);
    // Goes back from the default layer's top window.
    void CloseTop();
    // The levels of the level-up windows opened so far, in order.
    std::vector<int> ShownLevels() const;
};

} // namespace Tarsk::Testing
