/*
 * Runs a whole hunt in a test, from content and settings to the finished flow. Start() builds the
 * data, registers templates and scene, creates the parent context with its systems, then loads the
 * location and the weapon. After that a test calls RunHunt(), which takes a hunt from Launch()
 * through Init, Run and End, or LaunchAndInit(), which stops before Run. The launcher turns the
 * reply made by Reply() into prey models, a barrier and two phases. TearDown() releases everything
 * in a fixed order, because several of these objects hold each other.
 */
#include "minigame/tests/support/StandardHunt.h"

#include <algorithm>
#include <typeindex>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/base/Exceptions.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/audio/AudioSystem.h"
#include "game/content/ContentModel.h"
#include "game/context/GameSettings.h"
#include "game/context/Pool.h"
#include "game/context/TemplateSystem.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "game/input/KTVRVirtualDevice.h"
#include "game/player/PlayerModel.h"
#include "game/player/WeaponModel.h"
#include "game/ui/NotchSystem.h"
#include "game/ui/WindowSystem.h"
#include "minigame/flow/BaseTarskConductor.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/flow/Minigame.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/flow/RushPhase.h"
#include "minigame/flow/StealthPhase.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/prey/PreyController.h"
#include "minigame/shooting/IShootingSystem.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/tests/support/ContextStepper.h"
#include "minigame/tests/support/HuntFixture.h"
#include "minigame/tests/support/PreyFixture.h"

namespace Tarsk::Minigame::Testing {

std::shared_ptr<const Content::Model::ContentModel> FixtureContentSystem::Content() const {
    return model;
}

void FixtureBuffSystem::Load(std::shared_ptr<Model::IPlayerModel>) {}

Engine::Task<> FixtureBuffSystem::Equip(::Buff buff) {
    // Equipping the same buff twice keeps one entry, so Consume() charges it once per call.
    if (std::find(equipped.begin(), equipped.end(), buff) == equipped.end()) equipped.push_back(buff);
    co_return;
}

Engine::Task<> FixtureBuffSystem::Unequip(::Buff buff) {
    equipped.erase(std::remove(equipped.begin(), equipped.end(), buff), equipped.end());
    co_return;
}

void FixtureBuffSystem::Consume() {
    // Counts calls even when nothing is equipped. Amounts stop at zero: 2 becomes 1, then 0, and
    // stays 0, while the buff remains equipped.
    ++consumed;
    for (::Buff buff : equipped)
        if (amounts[buff] > 0) --amounts[buff];
}

std::int32_t FixtureBuffSystem::GetAmountOfBuff(::Buff buff) const {
    auto found = amounts.find(buff);
    return found == amounts.end() ? 0 : found->second;
}

std::shared_ptr<const Content::Model::Mocks::BuffContentModel>
FixtureBuffSystem::GetContent(::Buff buff) const {
    // Precision needs the derived record to carry its scale, read from precisionScale on each
    // call; other buffs get a plain record with just the id set.
    if (buff == ::PRECISION) {
        auto precision = std::make_shared<Content::Model::Mocks::PrecisionBuffContentModel>();
        precision->id = ::PRECISION;
        precision->scale = precisionScale;
        return precision;
    }
    auto other = std::make_shared<Content::Model::Mocks::BuffContentModel>();
    other->id = buff;
    return other;
}

Engine::Task<std::shared_ptr<Project::Code::MiniGame::MinigameFlow>> TestMinigameLauncher::Launch() {
    // A coroutine does not keep its object alive by itself; this local holds the launcher until
    // the launch finishes.
    auto keepAlive = shared_from_this();
    std::shared_ptr<IContext> context = Context();
    if (!context) throw Engine::InvalidOperationException("TestMinigameLauncher: not in a context");
    auto random = context->Get<Systems::HuntRandom>();
    if (!random) throw Engine::InvalidOperationException("TestMinigameLauncher: no HuntRandom");
    // Reseeding on each launch makes repeated launches with the same seed start from the same
    // random sequence.
    random->Reseed(seed);

    auto content = context->Get<Systems::IContentSystem>()->Content();
    // buffs, shooting, location and notch may be absent from the context: the uses below check for
    // null and fall back to an empty value.
    auto buffs = context->Get<Systems::IBuffSystem>();
    auto shooting = context->Get<Systems::IShootingSystem>();
    auto location = context->Get<Systems::LocationSystem>();
    auto notch = context->Get<Systems::NotchSystem>();
    auto pool = context->Get<Utils::Pool>();
    if (buffs) buffs->Consume();

    int barrierHp = 0;
    // Each optional part is tested before it is read; if one is empty the barrier starts with 0
    // health. A starting location that is not in the map makes at() throw.
    if (content && content->progress && content->progress->startingLocation && content->locations)
        barrierHp = content->locations->at(*content->progress->startingLocation).barrierHP;
    auto barrier = std::make_shared<Model::BarrierModel>(barrierHp);
    auto blackboard = std::make_shared<Model::PreyBlackboard>();
    // The same barrier goes to the blackboard and to the model's arguments, and the blackboard to
    // each prey, so they all work with one state.
    blackboard->SetBarrier(barrier);
    auto weapon = shooting ? shooting->Controller() : nullptr;
    Engine::Ref<Engine::SceneObject> crosshair = weapon ? weapon->InstantiateCrosshairForWindow() : nullptr;

    auto preys = std::make_shared<std::vector<std::shared_ptr<Model::PreyModel>>>();
    for (const auto& entry : reply.preys()) {
        // Points at one record inside the content while sharing ownership of the whole content, so
        // the record is not copied and stays valid as long as a prey holds it. An unknown species
        // makes at() throw.
        std::shared_ptr<const Content::Model::Animals::PreyContentModel> record(
            content, &content->prey.at(entry.prey_model_id()));
        preys->push_back(std::make_shared<Model::PreyModel>(
            entry.prey_id_number(), record, static_cast<float>(entry.hp()), entry.points(), entry.stars(),
            entry.prey_model_id() == equippedLureId, blackboard));
    }
    std::vector<::Buff> equipped;
    // The equipped list is a member of the fixture's buff system; with another kind the cast gives
    // null and the hunt gets no buffs.
    if (auto fixtureBuffs = std::dynamic_pointer_cast<FixtureBuffSystem>(buffs))
        equipped = fixtureBuffs->equipped;

    Model::MinigameModel::Args args;
    args.playerModel = player;
    args.playerSettingsModel = playerSettings;
    args.crosshairInstance = crosshair;
    args.playerCamera = location ? location->CameraController : nullptr;
    args.currentWeaponController = weapon;
    args.settings = settings;
    args.scenarioType = Model::ScenarioType::Classic;
    args.waves.emplace_back(preys);
    args.barrierModel = barrier;
    args.barrierController = location ? location->BarrierController : nullptr;
    args.preyBlackboard = blackboard;
    args.baseTime = 10;
    args.extraTime = 3;
    args.buffs = equipped;
    args.safeArena = notch ? notch->SafeArena() : nullptr;
    args.pool = pool;
    args.context = context;
    auto model = Model::MinigameModel::Create(std::move(args));

    Project::Code::MiniGame::MinigameFlow::PhaseList phases;
    // Stealth comes before rush in the list. The rush phase takes its preys from the model, which
    // is why the model is created first.
    phases.push_back(std::make_shared<MiniGame::StealthPhase>(context, settings));
    phases.push_back(std::make_shared<MiniGame::RushPhase>(context, settings, MiniGame::RushPhase::PreysOf(model)));
    auto flow = std::make_shared<Project::Code::MiniGame::MinigameFlow>(model, std::move(phases), context);
    // Keeps the flow alive until TearDown() clears the list, even if the test drops its own
    // pointer.
    launched.push_back(flow);
    co_return flow;
}

Engine::Task<std::shared_ptr<Project::Code::MiniGame::MinigameFlow>>
RunHunt(std::shared_ptr<IContext> context, Engine::CancellationToken token,
        std::function<void(Project::Code::MiniGame::MinigameFlow&)> afterRun) {
    auto launcher = context->Get<Project::Code::MiniGame::IMinigameLauncher>();
    if (!launcher) throw Engine::InvalidOperationException("RunHunt: no launcher");
    std::shared_ptr<Project::Code::MiniGame::MinigameFlow> flow;
    {
        // Each task gets its own block, so it is destroyed as soon as its stage is over and before
        // the next begins.
        auto launch = launcher->Launch();
        flow = co_await launch;
    }
    // The linked source is cancelled by the caller's token or by the Cancel() after End, which
    // reaches loops that outlive Run.
    auto linked = Engine::CancellationTokenSource::CreateLinkedTokenSource({token});
    {
        Engine::Task<> init = flow->Init();
        co_await init;
    }
    {
        Engine::Task<> run = flow->Run(linked->Token());
        co_await run;
    }
    // The hook sees the flow after Run but before End, while the model has not yet been destroyed.
    if (afterRun) afterRun(*flow);
    {
        const bool respawn = flow->Model->RadarOutcome() == Model::RadarOutcome::Respawn;
        Engine::Task<> end = flow->End(respawn);
        co_await end;
    }
    // Cancels before destroying the model, so that work still bound to the token is told to stop
    // first.
    linked->Cancel();
    flow->Model->Destroy();
    co_return flow;
}

StandardHuntTest::StandardHuntTest() = default;

StandardHuntTest::~StandardHuntTest() = default;

void StandardHuntTest::TearDown() {
    // A launched hunt's model holds the context that holds the launcher: let go of the hunts, and
    // run two frames so that the loops of a finished hunt see their cancellation and end.
    if (launcher) launcher->launched.clear();
    if (parent) Frames(2);
    // The conductor holds the parent context: take the window system out so nothing holds itself.
    if (parent) parent->Remove(std::type_index(typeid(Systems::IWindowSystem)));
    // The fixture's own pointer has to go too, or the window system would keep the conductors and
    // through them the parent.
    windows.reset();
    if (parent) {
        // Waits at most ten frames, so a context that never finishes stopping cannot hang the
        // test.
        Engine::Task<> stop = parent->Stop();
        for (int i = 0; i < 10 && !stop.IsCompleted(); ++i)
            Engine::Application::Step(1.0f / 60);
    }
    launcher.reset();
    huntContext.reset();
    parent.reset();
    EngineTest::TearDown();
}

void StandardHuntTest::StepParentEveryFrame() {
    parent->Resume();
    Engine::SceneObject::Create("Stepper")->AddComponent<ContextStepper>()->context = parent;
}

// This and the accessors below dereference what they look up, so they need a finished Start().
Systems::LocationSystem& StandardHuntTest::Location() const {
    return *parent->Get<Systems::LocationSystem>();
}

CountingRaycastWeapon& StandardHuntTest::Weapon() const {
    return dynamic_cast<CountingRaycastWeapon&>(*Hunt<Systems::IShootingSystem>()->Controller());
}

Utils::KTVRVirtualDevice& StandardHuntTest::Device() const {
    return *parent->Get<Systems::InputSystem>()->Device();
}

Engine::InputAction& StandardHuntTest::Action(const char* name) const {
    return *actions->FindAction(std::string("Hunt/") + name);
}

void StandardHuntTest::Button(Engine::ButtonControl* control, bool down) const {
    // A press is sent as 1 and a release as 0. The event is only queued at this point, so step a
    // frame before checking its effect.
    Engine::InputSystem::QueueControlEvent(*control, down ? 1.0f : 0.0f);
}

void StandardHuntTest::Shoot(bool down) const {
    Button(Device().Shoot(), down);
}

void StandardHuntTest::Evacuate(bool down) const {
    Button(Device().Evacuate(), down);
}

void StandardHuntTest::Look(Engine::Vector2 value) const {
    Engine::InputSystem::QueueControlEvent(*Device().Look(), value);
}

void StandardHuntTest::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i)
        Engine::Application::Step(dt);
}

// Set the fixture's fields before this call: the seed, buff amounts, equipped buffs and reply are
// copied into their objects here, and later changes to the fields do not reach them.
void StandardHuntTest::Start() {
    Utils::KTVRVirtualDevice::Initialize();
    Engine::Screen::SetResolution(1920, 1080);
    BuildSettings();
    BuildContent();
    RegisterTemplates();
    RegisterScene();

    contentSystem = std::make_shared<FixtureContentSystem>();
    contentSystem->model = content;
    buffs = std::make_shared<FixtureBuffSystem>();
    buffs->amounts = buffAmounts;
    buffs->equipped = equippedBuffs;
    notch = std::make_shared<Systems::NotchSystem>();
    player = std::make_shared<Model::PlayerModel>();
    // The pointer shares ownership of the whole content and points at the one weapon, as with the
    // prey records in Launch().
    auto weaponContent = std::shared_ptr<const Content::Model::Weapons::WeaponContentModel>(
        content, &content->weapons.at(StandardHuntNames::Weapon));
    player->AddWeapon(weaponContent);
    player->ChangeWeapon(*weaponContent);
    weaponModel = player->EquippedWeapon()->Value();
    audio = std::make_shared<Systems::AudioSystem>(*gameSettings);
    launcher = std::make_shared<TestMinigameLauncher>();
    launcher->seed = seed;
    launcher->settings = settings;
    launcher->player = player;
    launcher->reply = Reply();
    huntContext = std::make_shared<Systems::Minigame>(
        gameSettings, settings, std::make_shared<Systems::UxTransparencyChangedSignal>());
    canvas = Engine::SceneObject::CreateUI("canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto layer = Engine::SceneObject::CreateUI("Default", canvas->transform());

    parent = std::make_shared<GroundContext>();
    Systems::WindowSystem::Conductors conductors;
    conductors.insert(
        {ViewModels::WindowLayer::Default, std::make_shared<BaseTarskConductor>(parent, layer->transform())});
    windows = std::make_shared<Systems::WindowSystem>(conductors);
    // Create() below runs this through GroundContext::AddSystems, so each object it registers from
    // a field must already be made.
    parent->addSystems = [this](GroundContext& c) {
        c.Add<Systems::IContentSystem>(contentSystem);
        c.Add<Systems::TemplateSystem>(std::make_shared<Systems::TemplateSystem>());
        c.Add<Utils::Pool>(std::make_shared<Utils::Pool>());
        auto settingsSystem = std::make_shared<FakeSettingsSystem>(Model::ControllerType::Joypad);
        // The settings system is local to this function, so this is where the launcher gets the
        // player settings that Launch() passes to the model.
        launcher->playerSettings = settingsSystem->PlayerSettings();
        c.Add<Systems::ISettingsSystem>(settingsSystem);
        c.Add<Systems::IAudioSystem>(audio);
        c.Add<Systems::NotchSystem>(notch);
        c.Add<Systems::IBuffSystem>(buffs);
        c.Add<Systems::IWindowSystem>(windows);
        c.Add<Project::Code::MiniGame::IMinigameLauncher>(launcher);
        c.Add<Systems::IMinigame>(huntContext);
        if (addMoreSystems) addMoreSystems(c);
    };
    parent->Create(nullptr);
    {
        // Each of the three steps gets up to 600 frames of 1/60 s, ten seconds of game time,
        // before the test fails. They run in sequence, since the location and weapon steps use
        // systems that the contexts provide.
        Engine::Task<> init = parent->Init();
        Await(init);
        init.Result();
    }
    {
        Engine::Task<> load = Location().LoadLocation(content->locations->at(StandardHuntNames::LocationId));
        Await(load);
        load.Result();
    }
    {
        Engine::Task<> change = Hunt<Systems::IShootingSystem>()->Change(weaponModel);
        Await(change);
        change.Result();
    }
}

::MinigameBeginReply StandardHuntTest::Reply() const {
    ::MinigameBeginReply reply;
    for (const auto& p : replyPrey) {
        auto* entry = reply.add_preys();
        entry->set_prey_model_id(p.species);
        entry->set_hp(p.hp);
        entry->set_points(p.points);
        entry->set_stars(1);
        entry->set_prey_id_number(p.idNumber);
    }
    return reply;
}

// Leaves the hunt initialised but not running, so a test can drive the rest itself. Ending the
// flow and destroying its model are then up to the caller.
std::shared_ptr<Project::Code::MiniGame::MinigameFlow> StandardHuntTest::LaunchAndInit() {
    auto launch = launcher->Launch();
    Await(launch);
    auto flow = launch.Result();
    Engine::Task<> init = flow->Init();
    Await(init);
    init.Result();
    return flow;
}

void StandardHuntTest::BuildSettings() {
    // Sounds made here write their labels to the one shared list, so a test can check their order
    // across the hunt.
    auto built = Ground::BuildStandardHuntSettings([this](const char* label) {
        auto s = Engine::Object::Create<RecordingSound>();
        s->label = label;
        s->log = sounds;
        return Engine::Ref<Architecture::SO::AudioEvent>(s);
    });
    actions = built.actions;
    settings = built.settings;
    gameSettings = built.gameSettings;
    if (configureSettings) configureSettings(*settings);
}

void StandardHuntTest::BuildContent() {
    namespace Paths = Assets::Tarsk::Content::Model;
    content = std::make_shared<Content::Model::ContentModel>();
    Content::Model::Locations::LocationContentModel location;
    location.id = StandardHuntNames::LocationId;
    location.barrierHP = 1000;
    location.assetBundle = Content::Model::AssetBundleEntry("locations", StandardHuntNames::Scene);
    content->locations.emplace();
    (*content->locations)[StandardHuntNames::LocationId] = location;
    content->progress.emplace();
    // Launch() follows this name to find the barrier's 1000 health.
    content->progress->startingLocation = StandardHuntNames::LocationId;

    for (const char* species : StandardHuntNames::Species) {
        Content::Model::Animals::PreyContentModel prey;
        prey.id = species;
        prey.locationId = StandardHuntNames::LocationId;
        prey.assetBundle = Content::Model::AssetBundleEntry("prey", StandardHuntNames::PreyAsset(species));
        prey.tags = PreyTags::ANIMAL;
        prey.stealthMovementSpeedIfNotOnAnimator = 1;
        prey.rushMovementSpeedIfNotOnAnimator = 4;
        prey.slowDownPercentOnHit = 1;
        prey.minStaggerForStun = 1e9f;
        prey.stunDuration = 1;
        prey.damage = 100;
        prey.weakPointHitReceivedDamageModifier = 1;
        content->prey[species] = prey;
    }

    content->paths.emplace();
    for (int i = 0; i < pathCount; ++i) {
        Paths::PathContentModel path;
        path.id = "path_" + std::to_string(i);
        path.locationId = StandardHuntNames::LocationId;
        path.tags = PreyTags::SMALL | PreyTags::BIG | PreyTags::HUMANOID | PreyTags::ANIMAL |
                    PreyTags::MUTANT | PreyTags::FLYING | PreyTags::RANGED;
        path.isClosed = true;
        path.controlMode = Paths::PathControlMode::Free;
        path.weaponType = Content::Model::Weapons::WeaponType::Ballistic |
                          Content::Model::Weapons::WeaponType::Combustion |
                          Content::Model::Weapons::WeaponType::Impact;
        // Side by side 8 apart, centred on x 0 for three paths.
        const float x = (static_cast<float>(i) - static_cast<float>(pathCount - 1) / 2) * 8;
        // An even count leaves the centre free: two paths give x -4 and 4, four give -12, -4, 4
        // and 12.
        path.rootPosition = Paths::Vector3ContentModel{x, 0, 0};
        path.points.emplace();
        const Engine::Vector3 corners[4] = {{-1, 0, 24}, {1, 0, 24}, {1, 0, 30}, {-1, 0, 30}};
        for (int s = 0; s < 4; ++s) {
            Engine::Vector3 from = corners[s], to = corners[(s + 1) % 4];
            // Each side adds its start corner and the points at one and two thirds; its end corner
            // is left to the next side. The first side gives x -1, -1/3 and 1/3 at z 24. Four
            // sides make 12 points, and the modulo leads the last side back to the first corner.
            for (Engine::Vector3 p : {from, from + (to - from) / 3, from + (to - from) * (2.0f / 3)})
                path.points->push_back(
                    {Paths::PossibleStateMask::Walk, Paths::Vector3ContentModel{p.x, p.y, p.z}});
        }
        (*content->paths)[*path.id] = path;
    }

    Content::Model::Weapons::WeaponContentModel weapon = *WeaponContent(FixtureScoringSettings());
    weapon.id = StandardHuntNames::Weapon;
    weapon.traits.emplace();
    weapon.rateOfFire = 120;
    weapon.burstCount = Systems::IShootingSystem::AUTO_FIRE;
    weapon.baseDamage = 50;
    weapon.weakpointDamageModifier = 2;
    weapon.inaccuracy = 0;
    weapon.projectileType = Content::Model::Weapons::ProjectileType{};
    weapon.type = Content::Model::Weapons::WeaponType::Ballistic;
    weapon.input.emplace();
    weapon.input->sensitivity = 100;
    weapon.input->aimAssistMultiplier = 1;
    weapon.bundle = Content::Model::AssetBundleEntry("weapons", StandardHuntNames::Weapon);
    weapon.crosshairIcon = Content::Model::AssetBundleEntry("ui", StandardHuntNames::Crosshair);
    content->weapons[StandardHuntNames::Weapon] = weapon;
    // Runs when the content is complete. Start() later looks up the location and weapon by name
    // with at(), so the hook may change them but must not remove them.
    if (configureContent) configureContent(*content);
}

void StandardHuntTest::RegisterTemplates() {
    Ground::StandardHuntTemplates templates;
    templates.hud = [](Engine::SceneObject& hud) -> Engine::Ref<Controllers::PreyHUDController> {
        return hud.AddComponent<RecordingHud>();
    };
    // The list is searched on each call, so species added to staticSpecies after registration
    // still count.
    templates.standsStill = [this](const std::string& species) {
        return std::find(staticSpecies.begin(), staticSpecies.end(), species) != staticSpecies.end();
    };
    Ground::RegisterStandardHuntTemplates(templates);
}

Engine::Ref<Engine::SceneObject> StandardHuntTest::PreyObject(Model::LocomotionType locomotion) {
    return Ground::BuildStandardPrey(
        locomotion, [](Engine::SceneObject& hud) -> Engine::Ref<Controllers::PreyHUDController> {
            return hud.AddComponent<RecordingHud>();
        });
}

void StandardHuntTest::RegisterScene() {
    // withBarrier is read through this when the callback runs, not copied now, so the callback
    // must not be called once the fixture is gone.
    Ground::RegisterStandardHuntScene([this] { return withBarrier; });
}

} // namespace Tarsk::Minigame::Testing
