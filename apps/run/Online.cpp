#include "apps/run/Online.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "apps/run/Bot.h"
#include "apps/run/HuntEvents.h"
#include "apps/run/Play.h"
#include "apps/run/StandardScene.h"
#include "engine/app/Application.h"
#include "engine/app/Prefs.h"
#include "engine/app/Restart.h"
#include "engine/app/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Cancellation.h"
#include "engine/time/Time.h"
#include "game/context/ConnectionConfig.h"
#include "game/context/GameSettings.h"
#include "game/player/IPlayerSystem.h"
#include "game/ui/ErrorView.h"
#include "metagame/connection/ConnectionSystem.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/screens/main/MainscreenView.h"
#include "metagame/screens/main/MainscreenViewModel.h"
#include "metagame/startup/GameScene.h"
#include "metagame/startup/Metagame.h"
#include "metagame/startup/MetagameInitializer.h"
#include "metagame/systems/MinigameLauncher.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/flow/IMinigame.h"
#include "minigame/flow/IMinigameLauncher.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/MinigameSettings.h"

namespace Ktvr::Run {

namespace {

using namespace Tarsk;
using SystemState = Systems::System::SystemState;

// Wall seconds the sign-in (up to the main screen) and each request may take.
constexpr int SignInSeconds = 20;
constexpr int RequestSeconds = 10;

struct OnlineFault {
    std::string message;
    int code = OnlineFailure;
};

// A wait that ran out.
struct Timeout : OnlineFault {};

template <class T> std::string FailureOf(const Engine::Task<T>& task) {
    try {
        task.Result();
    } catch (...) {
        return DescribeFailure(std::current_exception());
    }
    return "";
}

template <class TView> Engine::Ref<TView> Shown() { return Engine::Object::FindObjectOfType<TView>(); }

// The online scene: the game's own scene "Game" (its initializer, UI root, simulators and window
// templates) with a release build's settings naming the backend, over the hunt ground's scene,
// templates and settings, which the packed content's starting location, its paths, the carbine and the
// prey name.
class Scene {
public:
    explicit Scene(const OnlineAddress& address) {
        Engine::RestartEngine();
        Engine::Prefs::UseMemory();
        Engine::Screen::SetResolution(800, 600);
        standard.emplace();

        auto settings = Engine::Object::Create<Project::Settings::GameSettings>();
        settings->mainScreenClip = standard->Clips()->mainScreenClip;
        settings->miniGameClip = standard->Clips()->miniGameClip;
        settings->rewardScreenClip = standard->Clips()->rewardScreenClip;
        settings->isDev = false;
        auto config = Engine::Object::Create<Systems::ConnectionConfig>();
        config->id = "online";
        config->host = address.host;
        config->port = address.port;
        config->encrypted = false;
        config->httpUrl = "http://" + address.Text() + "/";
        settings->connection.configs.push_back(config);
        settings->connection.defaultConfig = config;
        AddGameScene(settings, standard->HuntSettings());
        // Loaded beside the hunt ground's objects (its crosshair is one): the initializer wakes and starts
        // the metagame.
        Engine::SceneManager::LoadScene(Systems::Metagame::ReloadScene, Engine::LoadSceneMode::Additive);
        auto initializer = Engine::Object::FindObjectOfType<MetagameInitializer>();
        metagame = initializer ? initializer->Metagame() : nullptr;
        if (!metagame) throw OnlineFault{"the game's scene made no metagame"};
    }

    // The metagame stopped, the frame loop and the preferences reset.
    ~Scene() {
        try {
            if (metagame && metagame->State() != SystemState::Stopped) {
                Engine::Task<> stopping = metagame->Stop();
                Engine::Application::Step(1.0f / 60);
            }
        } catch (const std::exception&) {
            // The reset below ends what is left.
        }
        metagame.reset();
        Engine::UnobservedFailures::Clear();
        Engine::RestartEngine();
        Engine::Prefs::UseMemory();
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    template <class T> std::shared_ptr<T> Get() const { return metagame->Get<T>(); }
    const std::shared_ptr<Systems::Metagame>& Metagame() const { return metagame; }

private:
    std::optional<StandardScene> standard;
    std::shared_ptr<Systems::Metagame> metagame;
};

// The engine's clock starts again at 0 for the online scene (and again when it goes): the printed times
// follow on from the local half's and never go back.
double startsAt = 0;
double lastNow = 0;
double Now() {
    lastNow = std::max(lastNow, startsAt + Engine::Time::timeAsDouble());
    return lastNow;
}

// Failures nobody awaited are printed; what they happened during decides whether the hunt goes on.
void PrintFailures(Report& report, const std::string& what) {
    for (const auto& failure : Engine::UnobservedFailures::Take())
        report.Line(Now(), "online: a failure nobody awaited during " + what + ": " + DescribeFailure(failure));
}

// Steps frames of 1/100 s (the backend answers in wall time) until `done`, for at most `seconds` wall
// seconds.
void Pump(Report& report, const std::string& what, const std::function<bool()>& done, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        Engine::Application::Step(0.01f);
        PrintFailures(report, what);
        if (auto stop = report.Interruption()) throw OnlineFault{stop->message, stop->code};
        if (done()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    throw Timeout{OnlineFault{what + " did not finish in " + std::to_string(seconds) + " s"}};
}

// The message without the backend's address, so the summary holds no host name or port.
std::string WithoutAddress(std::string message, const OnlineAddress& address) {
    for (const std::string& text : {address.Text(), address.host}) {
        if (text.empty()) continue;
        for (auto at = message.find(text); at != std::string::npos; at = message.find(text, at + 11))
            message.replace(at, text.size(), "the backend");
    }
    return message;
}

// The client's last failed attempt as the sign-in's fault, so that it ends as soon as the kind of
// failure is known rather than when the wait is over; none while no attempt failed.
std::optional<std::string> SignInFailure(const VessikClient::ConnectFailure& failure, const OnlineAddress& address) {
    using VessikClient::ConnectProblem;
    const std::string at = address.Text();
    switch (failure.problem) {
    case ConnectProblem::None: return std::nullopt;
    case ConnectProblem::HostNotFound:
        return "the sign-in failed: host not found: no address for " + address.host + " (" + failure.detail + ")";
    case ConnectProblem::Refused: return "the sign-in failed: connection refused by " + at + " (nothing listens there)";
    case ConnectProblem::NotUpgraded: return "the sign-in failed: " + at + " " + failure.detail;
    case ConnectProblem::TimedOut: return "the sign-in timed out: " + at + ": " + failure.detail;
    case ConnectProblem::Other: break;
    }
    return "the sign-in failed: " + at + ": " + failure.detail;
}

// The launched hunt's Init, Run and End, as the main screen's hunt runner awaits them; its loops are
// cancelled once it ended or failed.
Engine::Task<> PlayFlow(std::shared_ptr<Project::Code::MiniGame::MinigameFlow> flow) {
    auto loops = Engine::CancellationTokenSource::CreateLinkedTokenSource({Engine::CancellationToken::None()});
    std::exception_ptr failure;
    try {
        {
            Engine::Task<> init = flow->Init();
            co_await init;
        }
        {
            Engine::Task<> run = flow->Run(loops->Token());
            co_await run;
        }
        {
            const bool respawn = flow->Model->RadarOutcome() == Model::RadarOutcome::Respawn;
            Engine::Task<> end = flow->End(respawn);
            co_await end;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    loops->Cancel();
    if (failure) std::rethrow_exception(failure);
}

} // namespace

Online::Online(const Options& options, Report& report)
    : address(options.online.value_or(OnlineAddress{})), strategy(options.strategy),
      maxSimSeconds(options.maxSimSeconds), report(report) {}

double Online::EndedAt() const {
    return lastNow;
}

void Online::Fail(int code, const std::string& message) {
    // The summary holds no host or port, so that one seed writes the same bytes; the printed fault
    // names the address.
    if (!report.error) report.error = RunError{code, "online: " + WithoutAddress(message, address)};
    report.Fault(Now(), code, "online: " + message);
}

int Online::Run(int huntSeed, double localEnd) {
    startsAt = lastNow = localEnd;
    report.onlineRequested = true;
    try {
        Scene scene(address);
        report.Line(Now(), "online: signing in");
        const auto signingIn = std::dynamic_pointer_cast<Systems::ConnectionSystem>(scene.Get<Systems::IConnectionSystem>());
        try {
            Pump(report, "the sign-in", [&] {
                if (signingIn)
                    if (auto failure = SignInFailure(signingIn->LastConnectFailure(), address)) throw OnlineFault{*failure};
                if (Shown<Views::ErrorView>()) throw OnlineFault{"the sign-in failed: the error window opened"};
                return scene.Metagame()->State() == SystemState::Resumed && Shown<Views::MainscreenView>();
            }, SignInSeconds);
        } catch (const Timeout&) {
            const bool connected = signingIn && signingIn->Connected();
            throw OnlineFault{"the sign-in timed out: no main screen in " + std::to_string(SignInSeconds) + " s from " +
                              address.Text() + (connected ? " (connected, the sign-in not answered)" : " (not connected)")};
        }
        report.Line(Now(), "online: main screen");
        // The main screen's texts come from the lockits: its hunt button shows whether they are shipped.
        if (auto screen = Shown<Views::MainscreenView>();
            screen && screen->Model() && screen->Model()->HuntViewModel())
            report.Event(Now(), "online: hunt button \"" +
                                    PlainText(screen->Model()->HuntViewModel()->HuntText()->Value()) + "\"");

        // The hunt's random source starts from the run's next seed, as a local launch's does.
        auto minigame = scene.Get<Systems::IMinigame>();
        auto random = minigame ? minigame->Get<Systems::HuntRandom>() : nullptr;
        if (!random) throw OnlineFault{"the metagame has no hunt random source"};
        random->Reseed(huntSeed);
        auto launcher = scene.Get<Project::Code::MiniGame::IMinigameLauncher>();
        if (!launcher) throw OnlineFault{"the metagame has no hunt launcher"};
        auto launching = launcher->Launch();
        Pump(report, "the hunt's begin request", [&] { return launching.IsCompleted(); }, RequestSeconds);
        if (!launching.IsCompletedSuccessfully()) throw OnlineFault{"the hunt's begin failed: " + FailureOf(launching)};
        auto flow = launching.Result();
        const auto model = flow->Model;
        if (!model) throw OnlineFault{"the launcher gave no hunt"};
        auto connection = scene.Get<Systems::IConnectionSystem>();
        if (!connection) throw OnlineFault{"the metagame has no connection"};
        report.Line(Now(), "online hunt seed " + std::to_string(huntSeed) + " prey " + std::to_string(model->Preys().size()));

        // Frames of 1/60 s on the virtual clock, the bot writing each one's input, as a local hunt.
        Bot bot(minigame, strategy);
        // Its phases, shots and kills are printed as a local hunt's.
        HuntEvents events(report, minigame, bot, &Now);
        events.Observe();
        events.Begin(model);
        connection->StopConnectionCheck();
        const int start = Engine::Time::frameCount();
        Engine::Task<> playing = PlayFlow(flow);
        // Whatever ends the run mid-hunt, the hunt is first brought to its end through the game's own
        // path, so that no phase is left awaiting input.
        auto endPlaying = [&] {
            try {
                bot.PlayToEnd([&model] { return model; }, [&playing] { return playing.IsCompleted(); });
            } catch (const std::exception&) {
                // The scene's tear-down ends what is left.
            }
            model->Destroy();
        };
        bool pastDeadline = false;
        std::optional<RunError> stop;
        try {
            while (!playing.IsCompleted() && !pastDeadline && !stop) {
                bot.Step(model);
                events.Observe();
                PrintFailures(report, "the hunt");
                pastDeadline = static_cast<double>(Engine::Time::frameCount() - start) / 60 > maxSimSeconds;
                stop = report.Interruption();
            }
        } catch (...) {
            endPlaying();
            throw;
        }
        if (stop && !playing.IsCompleted()) {
            // An interruption ends the hunt as the deadline does.
            bot.EndHunt("stopped by the run");
            endPlaying();
            report.Event(Now(), "online hunt ended in " + std::string(PhaseName(model->Phase())) + ", " +
                                    HuntEvents::Describe(events.End()));
            throw OnlineFault{stop->message, stop->code};
        }
        if (pastDeadline && !playing.IsCompleted()) {
            bot.EndHunt("deadline");
            endPlaying();
            report.Event(Now(), "online hunt ended in " + std::string(PhaseName(model->Phase())) + ", " +
                                    HuntEvents::Describe(events.End()));
            throw OnlineFault{"the online hunt ran past " + Report::Number(maxSimSeconds) + " simulated seconds",
                              Deadline};
        }
        connection->StartConnectionCheck();
        const HuntEvents::Ended ended = events.End();
        report.Event(Now(), "online hunt ended in " + std::string(PhaseName(model->Phase())) + ", " +
                                HuntEvents::Describe(ended));
        // The scores and prey stay readable after the hunt's scene objects went back.
        model->Destroy();
        if (!playing.IsCompletedSuccessfully()) throw OnlineFault{"the online hunt failed: " + FailureOf(playing)};

        const ::MinigameResultSubmitRequest request = Project::Code::Systems::CreateMinigameResultSubmitRequest(*model);
        OnlineRecord record;
        record.huntSeed = huntSeed;
        record.endReason = ended.reason;
        record.shots = ended.shots;
        record.hits = ended.hits;
        for (const auto& prey : model->Preys())
            if (prey)
                record.prey.push_back({prey->Id().value_or(""), prey->IdNumber(), prey->IsDead(), prey->IsStealthKill(),
                                       prey->IsWeakpointKill(), prey->KillComboLevel()});
        for (const auto& hunted : request.huntedpreys()) {
            if (!hunted.waskilled()) continue;
            ++record.kills;
            record.stealthKills += hunted.stealth() ? 1 : 0;
            record.weakPointKills += hunted.weakpointkill() ? 1 : 0;
        }
        record.submittedScore = request.totalscore();
        auto submitting = connection->SendRequestAsync<::MinigameResultSubmitReply>(request);
        Pump(report, "the hunt's result request", [&] { return submitting.IsCompleted(); }, RequestSeconds);
        if (!submitting.IsCompletedSuccessfully())
            throw OnlineFault{"the hunt's result failed: " + FailureOf(submitting)};
        const auto& reply = submitting.Result();
        record.totalScore = reply.totalscore();
        record.rewardedHunts = reply.rewarded_hunts();
        for (const auto& detail : reply.prey_details()) {
            OnlinePreyDetail row{detail.prey_id_number(), detail.prey_model_id(), {}, detail.new_rank()};
            for (int badge : detail.badges()) row.badges.push_back(::BadgeType_Name(static_cast<::BadgeType>(badge)));
            record.preyDetails.push_back(std::move(row));
        }
        if (reply.has_reward()) {
            OnlineReward reward;
            reward.id = reply.reward().id();
            for (const auto& currency : reply.reward().currencies())
                reward.currencies.push_back({::Currency_Name(currency.currency()), currency.amount()});
            for (int xp : reply.reward().xp()) reward.xp += xp;
            record.reward = std::move(reward);
        }
        report.OnlineEnded(Now(), record);
        report.online = std::move(record);
        return Success;
    } catch (const OnlineFault& fault) {
        Fail(fault.code, fault.message);
        return fault.code;
    } catch (const std::exception& e) {
        Fail(OnlineFailure, e.what());
    }
    return OnlineFailure;
}

} // namespace Ktvr::Run
