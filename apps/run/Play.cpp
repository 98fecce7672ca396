#include "apps/run/Play.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "apps/run/Bot.h"
#include "apps/run/Interrupt.h"
#include "apps/run/HuntEvents.h"
#include "apps/run/Online.h"
#include "apps/run/ScratchFolder.h"
#include "engine/app/Application.h"
#include "engine/app/Prefs.h"
#include "engine/app/Resources.h"
#include "engine/app/Restart.h"
#include "engine/app/Screen.h"
#include "engine/base/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/WorkerThread.h"
#include "localgame/context/LocalGameAssets.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/Type.h"
#include "engine/time/Time.h"
#include "game/context/Pool.h"
#include "game/hunt/IMinigamePreySystem.h"
#include "game/player/IPlayerSystem.h"
#include "localgame/context/LocalGameContext.h"
#include "localgame/context/LocalGameSettings.h"
#include "localgame/context/LocalMinigameInitializer.h"
#include "localgame/screens/LocalMainscreenView.h"
#include "localgame/screens/LocalMainscreenViewModel.h"
#include "localgame/systems/LocalMinigameLauncher.h"
#include "localgame/startup/LocalGameScene.h"
#include "minigame/flow/IMinigameLauncher.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/prey/PreyController.h"
#include "game/player/IBuffModel.h"
#include "game/player/ILureModel.h"
#include "game/ui/BuffElementViewModel.h"
#include "game/ui/MainscreenBuffViewModel.h"
#include "localgame/context/PlayTestSystem.h"
#include "localgame/screens/LocalMinigameSummaryViewModel.h"
#include "minigame/flow/MinigameSummaryScoreDetailsViewModel.h"
#include "minigame/flow/MinigameSummaryView.h"
#include "minigame/flow/MinigameWindow.h"
#include "minigame/ground/StandardHunt.h"
#include "ui/connector/WindowParts.h"

namespace Ktvr::Run {

namespace {

using namespace Tarsk;
using Systems::MinigamePhase;

constexpr float FrameTime = 1.0f / 60;

// The first fault of a run: its exit code and what happened.
struct RunFault {
    int code;
    std::string message;
};

double Now() { return static_cast<double>(Engine::Time::frameCount()) / 60; }

// A caught signal, or a closed standard output, as the fault that ends the run.
std::optional<RunFault> Interruption(const Report& report) {
    if (auto stop = report.Interruption()) return RunFault{stop->code, stop->message};
    return std::nullopt;
}

const char* OutcomeName(Model::RadarOutcome outcome) {
    switch (outcome) {
    case Model::RadarOutcome::None: return "None";
    case Model::RadarOutcome::Hunt: return "Hunt";
    case Model::RadarOutcome::Respawn: return "Respawn";
    }
    return "?";
}

const char* ItemTypeName(RewardItemType type) {
    switch (type) {
    case RewardItemType::SC: return "SC";
    case RewardItemType::HC: return "HC";
    case RewardItemType::Lure: return "Lure";
    case RewardItemType::PreyTokens: return "PreyTokens";
    case RewardItemType::WeaponTokens: return "WeaponTokens";
    case RewardItemType::Buffs: return "Buffs";
    case RewardItemType::VanityItem: return "VanityItem";
    case RewardItemType::BoosterItem: return "BoosterItem";
    case RewardItemType::LureWithRarity: return "LureWithRarity";
    case RewardItemType::PreyWithRarity: return "PreyWithRarity";
    }
    return "?";
}

// A task failure nobody awaits (the unobserved-failure fault).
Engine::Task<> FailUnobserved() {
    throw Engine::InvalidOperationException("ktvr-run: an injected failure nobody awaits");
    co_return;
}

// The game's log is not part of the printed run: it goes nowhere while the session lives.
class SilentLog : public Engine::ILogSink {
public:
    void Write(Engine::LogType, const std::string&) override {}
};

// The local game booted as the engine boots it: its scene 0 (localgame/startup/) loaded on a fresh
// engine and stepped frame by frame; its pieces are read through the game's public interfaces.
class Session {
public:
    explicit Session(int seed) : seed(seed) {}
    ~Session() { Finish(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A fresh engine with the local scene registered (not loaded yet).
    void Start() {
        Engine::RestartEngine();
        previousLog = Engine::Debug::SetSink(std::make_shared<SilentLog>());
        Engine::Screen::SetResolution(1920, 1080);
        // The content is read on a worker thread: each frame ends by waiting for the workers, so what
        // they post lands in the next frame on any machine and the boot takes the same frames.
        lockstep = Engine::Application::AddFrameHook(Engine::FramePhase::DeferredDestroy, 1 << 30,
                                                      [] { Engine::WorkerThreads::WaitForAll(); });
        sceneIndex = LocalGame::AddLocalGameScene({seed, {}});
        started = true;
    }

    // Loads scene 0 and steps frames until the local main screen is up (at most a minute of them);
    // `stop` ends the wait early (a fault seen meanwhile).
    void Boot(const std::function<bool()>& stop) {
        Engine::SceneManager::LoadScene(sceneIndex);
        initializer = LocalGame::FindLocalInitializer();
        if (!initializer || !initializer->uiRoot) throw std::runtime_error("the local scene has no initializer");
        layer = initializer->uiRoot->sceneObject();
        for (int i = 0; i < 60 * 60 && !Mainscreen() && !stop(); ++i) Engine::Application::Step(1.0f / 60);
    }

    // The scene goes (the initializer's stop of the context, awaited here for a few frames), then the
    // engine is restarted so nothing of the local game stays.
    void Finish() {
        if (!started) return;
        started = false;
        auto context = Context();
        if (initializer) Engine::Object::Destroy(initializer->sceneObject());
        for (int i = 0; i < 10 && context && context->State() != Systems::System::SystemState::Stopped; ++i)
            Engine::Application::Step(1.0f / 60);
        context.reset();
        initializer = nullptr;
        layer = nullptr;
        Engine::Application::RemoveFrameHook(lockstep);
        Engine::RestartEngine();
        Engine::Prefs::UseMemory();
        Engine::Debug::SetSink(previousLog);
    }

    static std::string FailuresText() {
        std::string text;
        for (const auto& failure : Engine::UnobservedFailures::Take()) text += DescribeFailure(failure) + "\n";
        return text;
    }

    std::shared_ptr<LocalGameContext> Context() const {
        return initializer ? initializer->LocalContext() : nullptr;
    }
    template <class T> std::shared_ptr<T> Get() const { return Context()->Get<T>(); }
    std::shared_ptr<ViewModels::LocalMainscreenViewModel> Mainscreen() const {
        auto view = Engine::Object::FindObjectOfType<Views::LocalMainscreenView>();
        return view ? view->Model() : nullptr;
    }
    Engine::Ref<Views::MinigameSummaryView> Summary() const {
        return Engine::Object::FindObjectOfType<Views::MinigameSummaryView>();
    }
    std::shared_ptr<Model::IPlayerModel> Player() const { return Get<Systems::IPlayerSystem>()->Player(); }
    std::shared_ptr<Systems::LocalMinigameLauncher> Launcher() const {
        return std::dynamic_pointer_cast<Systems::LocalMinigameLauncher>(
            Get<Project::Code::MiniGame::IMinigameLauncher>());
    }
    Engine::Ref<LocalGameSettings> Local() const { return initializer ? initializer->localGameSettings : nullptr; }
    const Engine::Ref<Engine::SceneObject>& Layer() const { return layer; }
    Utils::Pool& HuntPool() const { return *Context()->Minigame()->Get<Utils::Pool>(); }

private:
    int seed;
    bool started = false;
    int sceneIndex = 0;
    int lockstep = 0;
    std::shared_ptr<Engine::ILogSink> previousLog;
    Engine::Ref<LocalMinigameInitializer> initializer;
    Engine::Ref<Engine::SceneObject> layer;
};

PlayerState ReadPlayer(const Model::IPlayerModel& player) {
    PlayerState state;
    state.softCurrency = player.GetSoftCurrencyAmount();
    state.hardCurrency = player.GetHardCurrencyAmount();
    state.level = player.GetPlayerLevel();
    state.xp = player.CurrentLevelXp()->Value();
    if (const auto& lure = player.EquippedLure()->Value()) state.equippedLure = lure->Id()->Value().value_or("");
    for (const auto& [id, lure] : player.Lures()->Value())
        if (lure) state.lures.push_back({id, lure->Level()->Value(), lure->Amount()->Value()});
    for (const auto& [buff, model] : player.Buffs()->Value())
        if (model) state.buffs.push_back({::Buff_Name(buff), model->Amount()->Value(), model->Equipped()->Value()});
    return state;
}

// Watches every frame (from a frame hook at its very end): the windows of each layer, the hunts and
// their phases and kills, the shots, and failures nobody awaited. Events go to the report; the first
// unobserved failure becomes the run's fault.
class Watcher {
public:
    Watcher(Report& report, Session& session) : report(report), session(session) {
        hook = Engine::Application::AddFrameHook(Engine::FramePhase::DeferredDestroy, 1 << 20, [this] { Observe(); });
    }
    ~Watcher() { Engine::Application::RemoveFrameHook(hook); }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    std::optional<RunFault> fault;
    int huntIndex = 0;

    // The launches of the hunt in progress, the last one last; taken when its summary is read.
    std::vector<LaunchRecord> TakeLaunches() { return std::exchange(launches, {}); }
    bool HuntRunning() const { return hunt != nullptr; }
    const std::shared_ptr<Model::MinigameModel>& Hunt() const { return hunt; }

    // The bot whose target a shot names, and the hunts' phases, shots and kills (once the context is up).
    void ListenToShots(Bot& shooter) {
        bot = &shooter;
        events.emplace(report, session.Context(), shooter, &Now);
        events->Observe();
    }

private:
    struct Window {
        int id;
        std::string type;
    };

    void Observe() {
        try {
            ObserveWindows();
            ObserveHunt();
        } catch (const std::exception& e) {
            if (!fault) fault = RunFault{FailedTask, std::string("watching the run failed: ") + e.what()};
        }
        if (!fault && Engine::UnobservedFailures::Count() > 0) {
            auto failures = Engine::UnobservedFailures::Take();
            fault = RunFault{UnobservedFailure, "a failure nobody awaited: " + DescribeFailure(failures.front())};
        }
    }

    // The layer's windows in the order they appeared: a new window whose predecessor went in the same
    // frame is a change, one over a window that stays an overlay, a top window gone a back. The top
    // hunt window's model is the running hunt.
    void ObserveWindows() {
        huntWindowModel.reset();
        const auto& layerObject = session.Layer();
        // The layer's children are looked at again only when they changed; in most frames they did not,
        // and nothing but the windows' states and the hunt window's model needs reading.
        if (!ChildrenUnchanged(layerObject)) ReadChildren(layerObject);
        const auto live = [](const Child& child) {
            return child.window && child.window->CurrentState() != ZEV::WindowManager::WindowState::Destroyed;
        };
        bool same = true;
        std::size_t count = 0;
        for (const auto& child : children) {
            if (!live(child)) continue;
            if (child.hunt) huntWindowModel = child.hunt->Model();
            same = same && count < windows.size() && windows[count].id == child.id;
            ++count;
        }
        if (same && count == windows.size()) return;
        std::vector<Window> current;
        for (const auto& child : children)
            if (live(child)) current.push_back({child.id, child.type});
        const std::string layer = layerObject ? layerObject->name() : std::string();
        std::vector<Window> kept, added;
        for (const auto& w : windows)
            if (Contains(current, w.id)) kept.push_back(w);
        for (const auto& w : current)
            if (!Contains(windows, w.id)) added.push_back(w);
        const bool topGone = !windows.empty() && !Contains(current, windows.back().id);
        for (const auto& w : added)
            report.Event(Now(), "window " + std::string(topGone || windows.empty() ? "change " : "overlay ") + layer + " " +
                                    w.type);
        if (added.empty() && topGone && !kept.empty()) report.Event(Now(), "window back " + layer + " " + kept.back().type);
        kept.insert(kept.end(), added.begin(), added.end());
        windows = std::move(kept);
    }

    // A child of the layer: its window (none for another object), read once while it stays a child.
    struct Child {
        Engine::Ref<Engine::Transform> transform;
        Engine::Ref<ZEV::LibraryConnector::WindowParts> window;
        int id = 0;
        std::string type;
        Engine::Ref<Project::Code::States::MinigameWindow> hunt;
    };

    bool ChildrenUnchanged(const Engine::Ref<Engine::SceneObject>& layerObject) const {
        if (!layerObject) return children.empty();
        auto layer = layerObject->transform();
        if (layer->childCount() != static_cast<int>(children.size())) return false;
        // A cached child that was destroyed is a change, even if a new child took its address.
        for (int i = 0; i < layer->childCount(); ++i) {
            const auto& cached = children[static_cast<std::size_t>(i)].transform;
            if (!cached || layer->GetChild(i).get() != cached.get()) return false;
        }
        return true;
    }

    void ReadChildren(const Engine::Ref<Engine::SceneObject>& layerObject) {
        children.clear();
        if (!layerObject) return;
        auto layer = layerObject->transform();
        for (int i = 0; i < layer->childCount(); ++i) {
            auto child = layer->GetChild(i);
            Child read;
            read.transform = child;
            read.window = child->GetComponent<ZEV::LibraryConnector::WindowParts>();
            auto* component = read.window ? dynamic_cast<Engine::Component*>(read.window.get()) : nullptr;
            if (!component) read.window = nullptr;
            else {
                read.id = component->GetInstanceID();
                read.type = Engine::Type::Of(*component).Name();
                read.hunt = child->GetComponent<Project::Code::States::MinigameWindow>();
            }
            children.push_back(std::move(read));
        }
    }

    static bool Contains(const std::vector<Window>& list, int id) {
        for (const auto& w : list)
            if (w.id == id) return true;
        return false;
    }

    void ObserveHunt() {
        const auto& found = huntWindowModel;
        if (found != hunt) {
            if (hunt) EndLaunch();
            if (found) BeginLaunch(found);
        }
        if (events) events->Observe();
    }

    void BeginLaunch(const std::shared_ptr<Model::MinigameModel>& found) {
        hunt = found;
        started = Engine::Time::frameCount();
        LaunchRecord launch;
        launch.huntSeed = session.Launcher()->LastHuntSeed();
        launch.wave = session.Get<Systems::PlayTestSystem>()->PreysGroupIndex()->Value();
        launches.push_back(launch);
        report.Event(Now(), "hunt " + std::to_string(huntIndex) + " seed " + std::to_string(launch.huntSeed) + " wave " +
                                std::to_string(launch.wave) + " prey " + std::to_string(hunt->Preys().size()));
        if (events) events->Begin(hunt);
    }

    void EndLaunch() {
        // The hunt is still held here: its last phase, radar outcome and prey are its own.
        LaunchRecord& launch = launches.back();
        launch.radarOutcome = OutcomeName(hunt->RadarOutcome());
        launch.finalPhase = PhaseName(hunt->Phase());
        launch.frames = Engine::Time::frameCount() - started;
        launch.simSeconds = static_cast<double>(launch.frames) / 60;
        HuntEvents::Ended ended = events ? events->End() : HuntEvents::Ended{HuntEndReason(*hunt, bot)};
        launch.endReason = ended.reason;
        launch.shots = ended.shots;
        launch.hits = ended.hits;
        report.Event(Now(), "hunt " + std::to_string(huntIndex) + " ended in " + launch.finalPhase +
                                ", radar " + launch.radarOutcome + ", " + HuntEvents::Describe(ended));
        hunt.reset();
    }

    Report& report;
    Session& session;
    const Bot* bot = nullptr;
    int hook = 0;
    std::optional<HuntEvents> events;
    std::vector<Window> windows;
    std::vector<Child> children;
    std::shared_ptr<Model::MinigameModel> huntWindowModel;
    std::shared_ptr<Model::MinigameModel> hunt;
    int started = 0;
    std::vector<LaunchRecord> launches;
};

// The summary as its view model holds it: prey lines (with the hunt's kill details, both in the
// summary's order), kill texts, score lines and the reward's tiles.
void ReadSummary(HuntRecord& record, const ViewModels::MinigameSummaryViewModel& summary) {
    const auto& lines = summary.Preys()->Value();
    std::vector<std::shared_ptr<Model::PreyModel>> preys;
    if (summary.Minigame()) preys = ViewModels::LocalMinigameSummaryViewModel::Ordered(summary.Minigame()->Preys());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = *lines[i];
        PreyRow row;
        row.id = line.PreyId();
        row.score = line.Score();
        row.stars = line.Stars();
        if (line.IsCross()) row.badges.push_back(::BadgeType_Name(::PLAYER_CROSS_PREY_RECORD));
        if (line.IsHighscore()) row.badges.push_back(::BadgeType_Name(::PLAYER_PREY_RECORD));
        if (line.IsRanking()) row.badges.push_back(::BadgeType_Name(::PREY_RANK_UP));
        if (line.IsNew()) row.badges.push_back(::BadgeType_Name(::NEW_PREY));
        row.rank = line.Rank();
        row.dead = line.IsDead();
        row.primary = line.IsPrimary();
        if (i < preys.size() && preys[i]) {
            row.idNumber = preys[i]->IdNumber();
            row.stealth = preys[i]->IsStealthKill();
            row.weakPointKill = preys[i]->IsWeakpointKill();
            row.comboLevel = preys[i]->KillComboLevel();
        }
        record.prey.push_back(std::move(row));
    }
    record.killedText = summary.KilledZombieCountText()->Value();
    record.primaryKillText = summary.PrimaryKillProgressText()->Value();
    record.secondaryKillText = summary.SecondaryKillProgressText()->Value();
    if (const auto& details = summary.SummaryDetails()->Value()) {
        for (const auto& line : details->Details()->Value())
            if (line) record.scoreLines.push_back({line->Title()->Value(), line->Points()->Value()});
        const std::string& total = details->SumPoints()->Value();
        record.totalScore = std::atoi(total.c_str());
    }
    if (const auto& reward = summary.Reward()->Value())
        for (const auto& item : reward->Items()->Value())
            if (item) record.reward.push_back({ItemTypeName(item->ItemType()), item->Name(), item->AmountText()});
}

class Runner {
public:
    Runner(const Options& options, Report& report, const Faults& faults,
           const std::function<void(const HuntRecord&)>& huntClaimed)
        : options(options), report(report), faults(faults), huntClaimed(huntClaimed), session(options.seed) {}

    int Run() {
        int code = Success;
        try {
            Start();
            PlayHunts();
            nextHuntSeed = session.Context()->NextHuntSeed();
        } catch (const RunFault& fault) {
            code = fault.code;
            report.Fault(Now(), code, fault.message);
        } catch (const std::exception& e) {
            code = FailedTask;
            report.Fault(Now(), code, e.what());
        }
        Stop();
        return code;
    }

    double SimSeconds() const { return static_cast<double>(huntFrames) / 60; }
    // The run generator's next hunt seed, drawn once the local hunts are all played.
    int NextHuntSeed() const { return nextHuntSeed; }
    // The simulated time when the run ended (the tear-down resets the clock).
    double EndedAt() const { return endedAt; }

private:
    void Start() {
        session.Start();
        std::filesystem::path prefs;
        if (options.prefs) {
            prefs = *options.prefs;
        } else {
            temporary.emplace();
            prefs = temporary->path() / "prefs.json";
        }
        Engine::Prefs::UseFile(prefs);
        watcher = std::make_unique<Watcher>(report, session);
        session.Boot([this] { return watcher->fault.has_value() || Interruption(report).has_value(); });
        if (auto stop = Interruption(report)) throw *stop;
        // The initializer's start is not awaited by anyone (the engine's way), so a boot that fails
        // shows as a failure nobody awaited; it is the boot's failure all the same.
        if (watcher->fault && !session.Mainscreen() && watcher->fault->code == UnobservedFailure)
            throw RunFault{FailedTask, "the boot failed: " + watcher->fault->message};
        if (watcher->fault) throw *watcher->fault;
        if (!session.Mainscreen())
            throw RunFault{FailedTask, "the local main screen did not come up: " + session.FailuresText()};
        bot = std::make_unique<Bot>(session.Context(), options.strategy);
        watcher->ListenToShots(*bot);
        // The templates the location's prey were made from go at the end of the next frame.
        Frame();
        baseline = CountScene().live;

        // The command line's wave was checked against the local waves before the boot.
        auto playTest = session.Get<Systems::PlayTestSystem>();
        if (options.wave) playTest->ModifyGroupIndex(*options.wave);
        if (faults.failLaunch) playTest->ModifyGroupIndex(static_cast<int>(session.Local()->waves.size()) + 10);
        if (options.respawn) EquipRadar();
    }

    // Through the main screen's buff bar, as a player would.
    void EquipRadar() {
        auto screen = session.Mainscreen();
        std::shared_ptr<ViewModels::BuffElementViewModel> radar;
        for (const auto& element : screen->BuffsViewModel()->BuffViewModels()->Value())
            if (element && element->Model() && element->Model()->Id() == ::RADAR) radar = element;
        if (!radar) throw RunFault{FailedTask, "the buff bar holds no radar"};
        Engine::Task<> clicked = radar->Clicked()->Fire(ZEV::Base::Boxed{});
        Until("the radar's tap", [&] { return clicked.IsCompleted(); }, 60 * 5);
        Check(clicked, "the radar's tap");
        if (!radar->Model()->Equipped()->Value()) throw RunFault{FailedTask, "the radar's tap did not equip it"};
        report.Event(Now(), "buff RADAR equipped");
        bot->RespawnNextHunt();
    }

    void PlayHunts() {
        const auto wallStart = std::chrono::steady_clock::now();
        for (int index = 1; index <= options.hunts; ++index) {
            watcher->huntIndex = index;
            PlayHunt(index);
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            report.Progress(Now(), index, SimSeconds(), wall);
        }
    }

    void PlayHunt(int index) {
        auto screen = session.Mainscreen();
        if (!screen) throw RunFault{FailedTask, "no main screen to begin hunt " + std::to_string(index) + " on"};
        const int start = Engine::Time::frameCount();
        fired = screen->BeginMinigameCommand()->Fire(ZEV::Base::Boxed{});
        bool injected = false;
        while (!fired->IsCompleted()) {
            Frame();
            const double seconds = static_cast<double>(Engine::Time::frameCount() - start) / 60;
            if (seconds > options.maxSimSeconds) {
                bot->EndHunt("deadline");
                throw RunFault{Deadline, "hunt " + std::to_string(index) + " ran past " +
                                             Report::Number(options.maxSimSeconds) + " simulated seconds"};
            }
            if (faults.unobservedFailure && !injected && watcher->Hunt() &&
                watcher->Hunt()->Phase() == MinigamePhase::Rush) {
                FailUnobserved().Forget();
                injected = true;
            }
        }
        huntFrames += Engine::Time::frameCount() - start;
        Check(*fired, "the begin-hunt command");
        fired.reset();

        HuntRecord record;
        record.index = index;
        record.strategy = StrategyName(options.strategy);
        auto launches = watcher->TakeLaunches();
        if (launches.empty()) throw RunFault{FailedTask, "hunt " + std::to_string(index) + " never started"};
        record.launch = launches.back();
        launches.pop_back();
        record.respawned = std::move(launches);

        auto view = session.Summary();
        auto summary = view ? view->Model() : nullptr;
        if (!summary) throw RunFault{FailedTask, "hunt " + std::to_string(index) + " ended without its summary"};
        Until("the summary's prey lines", [&] { return !summary->Preys()->Value().empty(); }, 60 * 5);
        ReadSummary(record, *summary);
        report.HuntEnded(Now(), record);

        if (faults.keepPreyOutOfPool && index == 1) {
            auto prey = session.Context()->Minigame()->Get<Systems::IMinigamePreySystem>();
            if (prey) prey->RentPreyObject(Minigame::Ground::StandardHuntNames::PreyAsset("p1"));
        }

        Engine::Task<> close = summary->CloseClicked()->Fire(ZEV::Base::Boxed{});
        summary.reset();
        Until("the summary's close", [&] { return close.IsCompleted() && session.Mainscreen() && !session.Summary(); },
              60 * 30);
        Check(close, "closing the summary");
        Frame();
        Frame();
        record.player = ReadPlayer(*session.Player());
        report.Claimed(Now(), *record.player);
        report.hunts.push_back(std::move(record));
        const HuntRecord& claimed = report.hunts.back();

        // Everything the hunt took from the pool went back, and nothing else stayed behind.
        const std::size_t outstanding = session.HuntPool().OutstandingRentals();
        if (outstanding != 0)
            throw RunFault{OutsideThePool, Report::Count(static_cast<long long>(outstanding), "pool rental") +
                                               " still out after hunt " + std::to_string(index)};
        const std::size_t live = CountScene().live;
        if (live != baseline)
            throw RunFault{OutsideThePool, Report::Count(static_cast<long long>(live), "live object") + " after hunt " +
                                               std::to_string(index) + ", " + std::to_string(baseline) +
                                               " after the first main screen"};
        if (huntClaimed) huntClaimed(claimed);
    }

    // One frame of the bot's input; the watcher's fault, when it found one, ends the run, and so does
    // an interruption.
    void Frame() {
        bot->Step(watcher->Hunt());
        if (watcher->fault) throw *watcher->fault;
        if (auto stop = Interruption(report)) throw *stop;
    }

    void Until(const std::string& what, const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frame();
        if (!done()) throw RunFault{FailedTask, what + " did not finish in " + std::to_string(maxFrames) + " frames"};
    }

    static void Check(const Engine::Task<>& task, const std::string& what) {
        if (!task.IsCompleted()) throw RunFault{FailedTask, what + " did not finish"};
        try {
            task.Result();
        } catch (const std::exception& e) {
            throw RunFault{FailedTask, what + " failed: " + e.what()};
        }
    }

    // A hunt still running is played to its end through the game's own path (the stealth shot, then
    // evacuation; the barrier as the last resort), so no phase is left awaiting input; then the
    // context stops and the scene and the engine are torn down.
    void Stop() {
        try {
            if (fired && !fired->IsCompleted() && bot && watcher)
                bot->PlayToEnd([this] { return watcher->Hunt(); }, [this] { return fired->IsCompleted(); });
        } catch (const std::exception&) {
            // The tear-down below ends what is left.
        }
        fired.reset();
        watcher.reset();
        bot.reset();
        Engine::UnobservedFailures::Clear();
        endedAt = Now();
        session.Finish();
    }

    const Options& options;
    Report& report;
    const Faults& faults;
    const std::function<void(const HuntRecord&)>& huntClaimed;
    Session session;
    std::optional<ScratchFolder> temporary;
    std::unique_ptr<Bot> bot;
    std::unique_ptr<Watcher> watcher;
    std::optional<Engine::Task<>> fired;
    std::size_t baseline = 0;
    std::int64_t huntFrames = 0;
    int nextHuntSeed = 0;
    double endedAt = 0;
};

} // namespace

int LocalWaveCount() {
    Engine::RestartEngine();
    const auto waves = Tarsk::LocalGame::CreateLocalGameSettings()->waves.size();
    Engine::RestartEngine();
    Engine::Prefs::UseMemory();
    return static_cast<int>(waves);
}

SceneCounts CountScene() {
    SceneCounts counts;
    for (const auto& transform : Engine::Object::FindObjectsOfType<Engine::Transform>(true)) {
        // A parked instance sits under a pool's root object "Pool".
        auto root = transform->root();
        if (root && root->name() == "Pool") {
            if (transform != root) ++counts.parked;
        } else {
            ++counts.live;
        }
    }
    return counts;
}

Play::Play(Options options, Report& report, Faults faults)
    : options(std::move(options)), report(report), faults(faults) {}

int Play::Run() {
    report.seed = options.seed;
    report.strategy = StrategyName(options.strategy);
    report.huntsRequested = options.hunts;
    report.respawn = options.respawn;
    report.wave = options.wave;
    report.maxSimSeconds = options.maxSimSeconds;
    const auto wallStart = std::chrono::steady_clock::now();
    int code = Success;
    report.onlineRequested = options.online.has_value();
    // Both halves read the game's assets from there, whatever the working folder.
    Engine::Resources::SetRoot(options.AssetsFolder());
    double simSeconds = 0, endedAt = 0;
    int nextHuntSeed = 0;
    {
        Runner runner(options, report, faults, huntClaimed);
        code = runner.Run();
        simSeconds = runner.SimSeconds();
        endedAt = runner.EndedAt();
        nextHuntSeed = runner.NextHuntSeed();
    }
    // The online hunt starts the metagame only once the local scene is gone, and not after an
    // interruption; one caught during it ends the run as interrupted once it returns.
    if (code == Success && options.online && !Interruption(report)) {
        Online online(options, report);
        code = online.Run(nextHuntSeed, endedAt);
        endedAt = online.EndedAt();
    }
    if (code == Success) {
        if (auto stop = Interruption(report)) {
            code = stop->code;
            report.Fault(endedAt, code, stop->message);
        }
    }
    Engine::Resources::SetRoot("");
    report.Finished(endedAt, simSeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
    return code;
}

} // namespace Ktvr::Run
