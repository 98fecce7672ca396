// The main screen's hunt cycle: launch, play, send the result, show the summary.
#include "metagame/screens/main/MainscreenViewModel.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/tasks/Cancellation.h"
#include "game/context/GameSettings.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/screens/main/MetagameMinigameSummaryViewModel.h"
#include "minigame/flow/IMinigameLauncher.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/MinigameSummaryView.h"

namespace Tarsk::ViewModels {

using Project::Code::MiniGame::IMinigameLauncher;
using Project::Code::MiniGame::MinigameFlow;

Engine::Task<> MainscreenViewModel::OnBeginMinigame(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto context = LockedContext();
    auto launcher = context->Get<IMinigameLauncher>();
    if (!launcher) throw Engine::NullReferenceException("MainscreenViewModel: there is no minigame launcher");
    auto connection = context->Get<Systems::IConnectionSystem>();
    if (!connection) throw Engine::NullReferenceException("MainscreenViewModel: there is no connection system");

    std::shared_ptr<MinigameFlow> flow;
    while (true) {
        {
            // A failed launch changes nothing: the check has not been stopped yet.
            Engine::Task<std::shared_ptr<MinigameFlow>> launch = launcher->Launch();
            flow = co_await launch;
        }
        if (!flow || !flow->Model) throw Engine::NullReferenceException("MainscreenViewModel: the launcher gave no hunt");
        connection->StopConnectionCheck();
        // Not linked to the hub's token: that one is cancelled when the hub's window closes, and the
        // flow's Init replaces the hub with the hunt's window.
        auto hunt = Engine::CancellationTokenSource::CreateLinkedTokenSource({Engine::CancellationToken::None()});
        bool respawn = false;
        std::exception_ptr failure;
        try {
            {
                Engine::Task<> init = flow->Init();
                co_await init;
            }
            {
                Engine::Task<> run = flow->Run(hunt->Token());
                co_await run;
            }
            respawn = flow->Model->RadarOutcome() == Model::RadarOutcome::Respawn;
            {
                Engine::Task<> end = flow->End(respawn);
                co_await end;
            }
        } catch (...) {
            failure = std::current_exception();
        }
        hunt->Cancel();
        if (failure) {
            // The hub comes back: no hunt left standing, the check running again.
            flow->Model->Destroy();
            connection->StartConnectionCheck();
            std::rethrow_exception(failure);
        }
        if (respawn) flow->Model->Destroy();
        connection->StartConnectionCheck();
        hunt.reset();
        if (!respawn) break;
    }

    std::shared_ptr<Model::MinigameModel> model = flow->Model;
    // The scores and prey stay readable after the hunt's scene objects went back.
    model->Destroy();
    const ::MinigameResultSubmitRequest request = CreateMinigameResultSubmitRequest(*model);
    auto settings = context->Get<Project::Settings::GameSettings>();
    const float timeout = settings ? settings->connection.timeout : Project::Settings::ConnectionSettings{}.timeout;
    // A deadline, so that a lost reply does not hold every command of the game for ever.
    auto deadline = std::make_shared<Engine::CancellationTokenSource>();
    deadline->CancelAfter(timeout);
    ::MinigameResultSubmitReply reply;
    bool timedOut = false;
    try {
        Engine::Task<::MinigameResultSubmitReply> sending =
            connection->SendRequestAsync<::MinigameResultSubmitReply>(request, deadline->Token());
        reply = co_await sending;
    } catch (const Engine::OperationCanceledException&) {
        if (!deadline->IsCancellationRequested()) throw;
        timedOut = true;
    }
    if (timedOut) {
        std::string message = "MainscreenViewModel: no reply to the hunt's result within ";
        message += Engine::ToString(timeout);
        message += " s";
        throw Engine::TimeoutException(message);
    }

    std::shared_ptr<MinigameSummaryViewModel> summary =
        std::make_shared<MetagameMinigameSummaryViewModel>(context, model, reply);
    {
        Engine::Task<Engine::Ref<Views::MinigameSummaryView>> change =
            ChangeWindow<Views::MinigameSummaryView>(std::move(summary));
        co_await change;
    }
    OnGameScreenCoveredBySummaryScreen();
    flow.reset();
    launcher.reset();
    (void)self;
}

} // namespace Tarsk::ViewModels
