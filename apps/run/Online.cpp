#include "apps/run/Online.h"

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "apps/run/Bot.h"
#include "apps/run/Play.h"
#include "apps/run/StandardScene.h"
#include "engine/app/Application.h"
#include "engine/app/Prefs.h"
#include "engine/app/Resources.h"
#include "engine/app/Restart.h"
#include "engine/app/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/sdk/DebugConsole.h"
#include "engine/tasks/Cancellation.h"
#include "engine/time/Time.h"
#include "engine/testing/WebRequestTestServer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "game/content/ContentModel.h"
#include "game/content/Manifest.h"
#include "game/context/ConnectionConfig.h"
#include "game/context/GameSettings.h"
#include "game/input/InputSwitchController.h"
#include "game/input/InputSwitchView.h"
#include "game/player/IPlayerSystem.h"
#include "game/ui/ErrorView.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/ToastView.h"
#include "game/ui/TooltipView.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/screens/main/MainscreenView.h"
#include "metagame/screens/loading/ConnectionIssuesView.h"
#include "metagame/screens/loading/LoadingView.h"
#include "metagame/screens/server/ChooseServerView.h"
#include "metagame/simulators/ComplexServerSimulator.h"
#include "metagame/startup/Metagame.h"
#include "metagame/startup/MetagameInitializer.h"
#include "metagame/systems/MinigameLauncher.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/flow/IMinigame.h"
#include "minigame/flow/IMinigameLauncher.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/shooting/RaycastWeaponController.h"

#include <nlohmann/json.hpp>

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

template <class T> std::string FailureOf(const Engine::Task<T>& task) {
    try {
        task.Result();
    } catch (...) {
        return DescribeFailure(std::current_exception());
    }
    return "";
}

template <class TView> Engine::Ref<TView> Shown() { return Engine::Object::FindObjectOfType<TView>(); }

// A window of the class under the template's base name; `furnish` fills in the fields its view needs.
template <class TWindow>
void RegisterWindow(const std::string& base,
                    std::function<void(Engine::Ref<Engine::SceneObject>, Engine::Ref<TWindow>)> furnish = {}) {
    Engine::Assets::RegisterTemplate(base + std::string(Engine::Assets::templateExtension), [furnish] {
        auto object = Engine::SceneObject::CreateUI("Window");
        auto window = object->AddComponent<TWindow>();
        if (furnish) furnish(object, window);
        return object;
    });
}

Engine::Ref<Engine::TextLabel> Label(const std::string& name, const Engine::Ref<Engine::SceneObject>& parent) {
    return Engine::SceneObject::CreateUI(name, parent->transform())->AddComponent<Engine::TextLabel>();
}

// A button with its three states, authored inactive as a template carries it.
Engine::Ref<Views::TarskButton> Button(const Engine::Ref<Engine::SceneObject>& parent) {
    auto object = Engine::SceneObject::CreateUI("button", parent->transform());
    object->rectTransform()->SetSizeDelta({200, 200});
    object->AddComponent<Engine::Image>();
    object->SetActive(false);
    auto button = object->AddComponent<Views::TarskButton>();
    auto states = object->AddComponent<Views::StateSwitch::TarskStateSwitch>();
    states->data.states = ZEV::Base::SerializableList<std::string>({"normal", "pressed", "disabled"});
    states->data.isNewVersion = true;
    button->stateSwitch = states;
    button->normalState = "normal";
    button->pressedState = "pressed";
    button->disabledState = "disabled";
    object->SetActive(true);
    return button;
}

// The headless build has no art: every asset entry of the packed model ({"assetName", "bundleName"})
// that nothing registered gets a stand-in, a prey object for the prey's bundles and a small sprite for
// the others (icons, crosshairs, event images), so that the screens' bindings and the location's
// prewarm load something.
void RegisterStandIns(const nlohmann::json& node) {
    if (node.is_array()) {
        for (const auto& item : node) RegisterStandIns(item);
        return;
    }
    if (!node.is_object()) return;
    const auto name = node.find("assetName");
    const auto bundle = node.find("bundleName");
    if (name != node.end() && bundle != node.end() && name->is_string() && bundle->is_string()) {
        const std::string asset = name->get<std::string>();
        if (asset.empty() || Engine::Assets::IsRegistered(asset)) return;
        if (bundle->get<std::string>().rfind("prey/", 0) == 0)
            Engine::Assets::RegisterTemplate(asset, [] { return Engine::SceneObject::Create("Prey"); });
        else
            Engine::Assets::RegisterAsset(asset, Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(8, 8),
                                                                        Engine::Rect(0, 0, 8, 8)));
        return;
    }
    for (const auto& [key, value] : node.items()) RegisterStandIns(value);
}

// The online scene: the canvas, the windows the loading screen and the connection open before the main
// screen, the standard hunt's scene, templates and settings (which the hunt table's content diff
// points the starting location, its paths, the carbine and the prey at), stand-ins for the packed
// content's other assets, and the metagame's initializer.
class Scene {
public:
    explicit Scene(const OnlineAddress& address) {
        Engine::RestartEngine();
        Engine::Prefs::UseMemory();
        Engine::Resources::SetRoot((Engine::Testing::SourceDir() / "assets").string());
        Engine::Screen::SetResolution(800, 600);
        auto canvasObject = Engine::SceneObject::CreateUI("canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
        Engine::SceneObject::Create("events")->AddComponent<Engine::EventSystem>();
        standard.emplace();
        RegisterTemplates();

        settings = Engine::Object::Create<Project::Settings::GameSettings>();
        settings->mainScreenClip = standard->Clips()->mainScreenClip;
        settings->miniGameClip = standard->Clips()->miniGameClip;
        settings->rewardScreenClip = standard->Clips()->rewardScreenClip;
        settings->isDev = false;
        auto config = Engine::Object::Create<Systems::ConnectionConfig>();
        config->id = "online";
        config->host = address.host;
        config->port = address.port;
        config->encrypted = false;
        config->httpUrl = "http://" + address.host + ":" + std::to_string(address.port) + "/";
        settings->connection.configs.push_back(config);
        settings->connection.defaultConfig = config;
        settings->debug.debugLogManager = Engine::SceneObject::Create("Console")->AddComponent<Engine::DebugConsole>();
        minigameSettings = standard->HuntSettings();
        auto simulator = Engine::SceneObject::Create("Simulators")->AddComponent<Systems::ComplexServerSimulator>();

        auto object = Engine::SceneObject::Create("Game");
        object->SetActive(false);
        auto initializer = object->AddComponent<MetagameInitializer>();
        initializer->settings = settings;
        initializer->minigameSettings = minigameSettings;
        initializer->uiRoot = canvas->transform();
        initializer->serverSimulator = simulator;
        object->SetActive(true);
        metagame = initializer->Metagame();
        if (!metagame) throw OnlineFault{"the metagame's initializer made no metagame"};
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
        Engine::Resources::SetRoot("");
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    template <class T> std::shared_ptr<T> Get() const { return metagame->Get<T>(); }
    const std::shared_ptr<Systems::Metagame>& Metagame() const { return metagame; }

private:
    // The standard hunt's pieces come first: the packed content's stand-ins fill in only what they
    // leave unregistered.
    void RegisterTemplates() {
        RegisterWindow<Views::LoadingView>("LoadingView");
        RegisterWindow<Views::ChooseServerView>("ChooseServerView");
        RegisterWindow<Views::ConnectionIssuesView>("InternetConnectionIssuesView");
        RegisterWindow<Views::ErrorView>("DefaultPopupView", [](Engine::Ref<Engine::SceneObject> object,
                                                                 Engine::Ref<Views::ErrorView> view) {
            view->title = Label("title", object);
            view->description = Label("description", object);
            view->okButton = Button(object);
        });
        RegisterWindow<Views::TooltipView>("BasicTooltipView", [](Engine::Ref<Engine::SceneObject> object,
                                                                  Engine::Ref<Views::TooltipView> view) {
            view->title = Label("title", object);
            view->description = Label("description", object);
            view->button = Button(object);
        });
        RegisterWindow<Views::ToastView>("ToastView", [](Engine::Ref<Engine::SceneObject> object,
                                                         Engine::Ref<Views::ToastView> view) {
            view->text = Label("text", object);
        });
        RegisterWindow<Views::InputSwitchView>("InputSwitch", [](Engine::Ref<Engine::SceneObject> object,
                                                                 Engine::Ref<Views::InputSwitchView> view) {
            view->inputSwitchController =
                Engine::SceneObject::CreateUI("Controls", object->transform())->AddComponent<InputSwitchController>();
        });
        Engine::Assets::RegisterTemplate("w_carbine_prefab", [] {
            auto weapon = Engine::SceneObject::Create("Carbine");
            weapon->AddComponent<Controllers::RaycastWeaponController>();
            return weapon;
        });
        Engine::Assets::RegisterAsset("crosshair",
                                      Engine::Ref<Engine::Object>(Engine::SceneObject::CreateUI("Crosshair")));
        Engine::SceneManager::AddBuildScene(Systems::Metagame::ReloadScene, [] {});
        // The packed content's own starting location, for a backend that serves the packed content
        // unchanged: an empty scene, in which a hunt fails for want of a barrier. Stand-ins for the
        // packed content's assets.
        const auto text = Content::Manifest::GetLocalModel();
        if (!text) throw OnlineFault{"the packed content model is missing"};
        const auto packed = Content::Model::ContentModel::Read(*text);
        if (packed->progress && packed->progress->startingLocation && packed->locations) {
            const auto found = packed->locations->find(*packed->progress->startingLocation);
            if (found != packed->locations->end())
                Engine::SceneManager::AddBuildScene(
                    found->second.assetBundle ? found->second.assetBundle->assetName : std::string(), [] {});
        }
        RegisterStandIns(nlohmann::json::parse(*text));
    }

    Engine::Ref<Engine::Canvas> canvas;
    std::optional<StandardScene> standard;
    Engine::Ref<Project::Settings::GameSettings> settings;
    Engine::Ref<Project::Settings::MinigameSettings> minigameSettings;
    std::shared_ptr<Systems::Metagame> metagame;
};

double Now() { return Engine::Time::timeAsDouble(); }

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
        if (done()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    throw OnlineFault{what + " did not finish in " + std::to_string(seconds) + " s"};
}

// The message without the backend's address, so the summary holds no host name or port.
std::string WithoutAddress(std::string message, const OnlineAddress& address) {
    for (const std::string& text : {address.host + ":" + std::to_string(address.port), address.host}) {
        if (text.empty()) continue;
        for (auto at = message.find(text); at != std::string::npos; at = message.find(text, at + 11))
            message.replace(at, text.size(), "the backend");
    }
    return message;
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

int Online::Run(int huntSeed) {
    report.onlineRequested = true;
    try {
        Scene scene(address);
        report.Line(Now(), "online: signing in");
        Pump(report, "the sign-in", [&] {
            if (Shown<Views::ErrorView>()) throw OnlineFault{"the sign-in failed: the error window opened"};
            return scene.Metagame()->State() == SystemState::Resumed && Shown<Views::MainscreenView>();
        }, SignInSeconds);
        report.Line(Now(), "online: main screen");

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
        try {
            while (!playing.IsCompleted() && !pastDeadline) {
                bot.Step(model);
                PrintFailures(report, "the hunt");
                pastDeadline = static_cast<double>(Engine::Time::frameCount() - start) / 60 > maxSimSeconds;
            }
        } catch (...) {
            endPlaying();
            throw;
        }
        if (pastDeadline && !playing.IsCompleted()) {
            endPlaying();
            throw OnlineFault{"the online hunt ran past " + Report::Number(maxSimSeconds) + " simulated seconds",
                              Deadline};
        }
        connection->StartConnectionCheck();
        // The scores and prey stay readable after the hunt's scene objects went back.
        model->Destroy();
        if (!playing.IsCompletedSuccessfully()) throw OnlineFault{"the online hunt failed: " + FailureOf(playing)};

        const ::MinigameResultSubmitRequest request = Project::Code::Systems::CreateMinigameResultSubmitRequest(*model);
        OnlineRecord record;
        record.huntSeed = huntSeed;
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
        report.Fault(Now(), fault.code, "online: " + WithoutAddress(fault.message, address));
        return fault.code;
    } catch (const std::exception& e) {
        report.Fault(Now(), OnlineFailure, "online: " + WithoutAddress(e.what(), address));
    }
    return OnlineFailure;
}

} // namespace Ktvr::Run
