/*
 * Starts the main screen and brings it to the states its tests begin from, such as a hunt whose
 * result is sent or a window closed. Work in progress is waited for by running frames until a
 * condition holds.
 */
#include "metagame/tests/support/screens/MainscreenTest.h"

#include "core/base/Boxed.h"
#include "metagame/screens/levelup/LevelUpViewModel.h"
#include "metagame/systems/events/RankingSystem.h"

namespace Tarsk::Testing {

std::shared_ptr<ScriptedPhase> Phase(ScriptedPhase::Outcome outcome, bool waits) {
    auto phase = std::make_shared<ScriptedPhase>();
    phase->outcome = outcome;
    phase->waits = waits;
    return phase;
}

::LevelUpInfo LevelUp(int level) {
    ::LevelUpInfo info;
    info.set_level(level);
    return info;
}

Engine::Task<> Fire(const ViewModels::MainscreenViewModel::Command& command) { return command->Fire(ZEV::Base::Boxed()); }

void MainscreenTest::SetUp() {
    ScreenTest::SetUp();
    moreSystems = [](TestContext& c) { c.Add<Systems::IRankingSystem>(std::make_shared<Systems::RankingSystem>()); };
    StartScreens();
}

// The count covers all result requests the client has sent, so a second hunt in the same test
// passes 2. The task returned may still be running, waiting for its reply.
Engine::Task<> MainscreenTest::HuntUntilSent(const std::shared_ptr<ViewModels::MainscreenViewModel>& vm, std::size_t sent) {
    Engine::Task<> hunt = Fire(vm->BeginMinigameCommand());
    EXPECT_TRUE(RunUntil([&] { return client->SentOf<::MinigameResultSubmitRequest>().size() == sent; }))
        << FailureOf(hunt);
    return hunt;
}

void MainscreenTest::CloseTop() {
    Engine::Task<> back = windows->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return back.IsCompleted(); }));
    Frame(3);
}

std::vector<int> MainscreenTest::ShownLevels() const {
    std::vector<int> levels;
    for (const auto& model : OpenedModels<ViewModels::LevelUpViewModel>()) levels.push_back(model->Info().level());
    return levels;
}

} // namespace Tarsk::Testing
