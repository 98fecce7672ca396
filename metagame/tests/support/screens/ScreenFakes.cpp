/*
 * Implements test doubles that either write calls into public vectors or give fixed answers, so a
 * test sets fields first and reads fields afterwards. The hunt doubles work as a pair: the
 * launcher takes the next queued phase, builds a hunt model around a fresh barrier model and
 * blackboard, and joins phase and model in a flow that it returns and also keeps. When the flow
 * runs its phase, the phase publishes its token and run count, calls the test's hook, waits if
 * told to, and ends by its outcome. The launcher hands its context, pool, hunter, settings and
 * controllers on unchanged, so they have to be set before a launch.
 */
#include "metagame/tests/support/screens/ScreenFakes.h"

namespace Tarsk::Testing {

// The flag and the entry are written before the base call, so whatever the base starts already
// finds the recorded state up to date. Stopping keeps the same order.
void RecordingConnectionSystem::StartConnectionCheck() {
    checking = true;
    checks.push_back("start");
    ConnectionSystem::StartConnectionCheck();
}

void RecordingConnectionSystem::StopConnectionCheck() {
    checking = false;
    checks.push_back("stop");
    ConnectionSystem::StopConnectionCheck();
}

std::string RecordingLockit::Language() const {
    return "en";
}

// A missing id counts as the empty key: it is recorded as an empty string and answered with "[]".
// The method is const, which is why the list of asked keys is mutable.
std::string RecordingLockit::GetLockit(const std::optional<std::string>& id) const {
    const std::string key = id.value_or(std::string());
    asked.push_back(key);
    std::string text = "[";
    text += key;
    text += "]";
    return text;
}

// Leaves the text as it is and records nothing, so a "[key]" answer that goes through here still
// reads "[key]". Missing text becomes an empty string.
std::string RecordingLockit::ProcessText(const std::optional<std::string>& text) const {
    return text.value_or(std::string());
}

Engine::Task<> RecordingLockit::Load(std::string, std::string) {
    return {};
}

RecordingAudioSystem::RecordingAudioSystem(Project::Settings::GameSettings& settings)
    : AudioSystem(settings) {}

void RecordingAudioSystem::ApplyMuteSettings() {}

void RecordingAudioSystem::PlayOneShot(const Engine::Ref<Architecture::SO::AudioEvent>&) {}

// The location is written as the number of its enum value, so value 2 is traced as "ambient(2)".
// Reordering the enum changes the traces that tests compare with.
void RecordingAudioSystem::PlayAmbient(Code::Audio::AmbientAudio location) {
    Note("ambient(", std::to_string(static_cast<int>(location)));
}

// Returns this object, so a chain such as Reset followed by SetWeight is traced on the same double
// in call order.
Systems::AudioSystem& RecordingAudioSystem::SetWeight(SnapshotName name, float weight) {
    std::string values = std::to_string(static_cast<int>(name));
    values += ",";
    values += Engine::ToString(weight);
    Note("weight(", values);
    return *this;
}

Systems::AudioSystem& RecordingAudioSystem::Reset() {
    trace.push_back("reset");
    return *this;
}

void RecordingAudioSystem::Transition(float timeToReach) {
    Note("transition(", Engine::ToString(timeToReach));
}

Engine::Task<> RecordingAudioSystem::InitImpl() {
    return {};
}

// The call text brings its own opening bracket and this method adds the closing one: "ambient("
// with "2" becomes "ambient(2)". A caller that passes a bare name would leave the entry
// unbalanced.
void RecordingAudioSystem::Note(const char* call, const std::string& values) {
    std::string entry = call;
    entry += values;
    entry += ")";
    trace.push_back(std::move(entry));
}

Engine::Task<bool> FakeWeaponSystem::UnlockTrait(std::string, std::string, PreyId) {
    co_return false;
}

Engine::Task<bool> FakeWeaponSystem::RerollTrait(std::string, std::string, PreyId) {
    co_return false;
}

void FakeWeaponSystem::ClaimUnlockingRewards() {}

// Without a context, a player system or a player the feature counts as locked. The limit is
// inclusive: with featureLevel 5, level 4 gives false and level 5 gives true.
bool FakeWeaponSystem::IsFeatureUnlocked() const {
    auto context = Context();
    auto players = context ? context->Get<Systems::IPlayerSystem>() : nullptr;
    return players && players->Player() && players->Player()->GetPlayerLevel() >= featureLevel;
}

bool FakeWeaponSystem::IsTraitUnlocked(const std::string&, const std::string&) const {
    return false;
}

// The one yes among the fixed trait answers: a parent trait does not stand in the way, while
// CanBeUnlocked still says no.
bool FakeWeaponSystem::IsParentTraitUnlocked(const std::string&, const std::string&) const {
    return true;
}

bool FakeWeaponSystem::CanBeUnlocked(const std::string&, const std::string&) const {
    return false;
}

bool FakeWeaponSystem::TraitUnlockLevelReached(const std::string&, const std::string&) const {
    return false;
}

bool FakeWeaponSystem::IsTraitPreySpecific(const std::string&, const std::string&) const {
    return false;
}

bool FakeWeaponSystem::IsTraitPreySpecific(const TraitContent*) const {
    return false;
}

// The id is optional, so it is tested before it is dereferenced; a weapon without one has no
// affordable trait.
bool FakeWeaponSystem::HasAffordableTrait(const Model::IWeaponModel& weapon) const {
    return weapon.Id() && affordable.count(*weapon.Id()) > 0;
}

std::vector<FakeWeaponSystem::PreyId> FakeWeaponSystem::GetTraitUnlockTargetPreys(const std::string&,
                                                                                  const std::string&) const {
    return {};
}

PriceModel FakeWeaponSystem::GetTraitUnlockPrice(const std::string&, const std::string&,
                                                 const PreyId&) const {
    return {};
}

PriceModel FakeWeaponSystem::GetTraitRerollPrice(const std::string&, const std::string&,
                                                 const PreyId&) const {
    return {};
}

PriceModel FakeWeaponSystem::GetTraitUnlockPriceWithoutPreyTokens(const std::string&,
                                                                  const std::string&) const {
    return {};
}

PriceModel FakeWeaponSystem::GetTraitUnlockPriceOnlyPreyTokens(const std::string&, const std::string&) const {
    return {};
}

PriceModel FakeWeaponSystem::GetTraitRerollPriceOnlyPreyTokens(const std::string&, const std::string&) const {
    return {};
}

float FakeWeaponSystem::GetWeaponDamageWithTraitMultiplier(const std::string&) const {
    return 0;
}

float FakeWeaponSystem::GetWeaponRoundsPerSecond(const std::string&) const {
    return 0;
}

float FakeWeaponSystem::GetWeaponRecoil(const std::string&) const {
    return 0;
}

// The model is built from the member, not from the parameter, which has been moved from by then.
// This relies on equippedId being declared before models in the class.
FakeLocationSystem::FakeLocationSystem(std::string equipped)
    : equippedId(std::move(equipped)), models{std::make_shared<Model::LocationModel>(equippedId, 0, 0, 0, 0,
                                                                                     0, false)} {}

// Builds a new model even when the id stays the same, so pointers fetched earlier no longer refer
// to the listed location. The id is assigned first because the model is made from it.
void FakeLocationSystem::Equip(std::string identifier) {
    equippedId = std::move(identifier);
    models = {std::make_shared<Model::LocationModel>(equippedId, 0, 0, 0, 0, 0, false)};
}

const std::vector<std::shared_ptr<Model::LocationModel>>& FakeLocationSystem::LocationModels() const {
    return models;
}

const std::string& FakeLocationSystem::EquippedLocationId() const {
    return equippedId;
}

void FakeLocationSystem::Load(std::shared_ptr<Model::IPlayerModel>) {}

// An unknown id throws instead of returning null, so a screen that asks for another location than
// the equipped one fails visibly.
std::shared_ptr<Model::LocationModel>
FakeLocationSystem::GetLocationModel(const std::string& identifier) const {
    for (const auto& model : models)
        if (model->Identifier() == identifier) return model;
    throw Engine::KeyNotFoundException(identifier);
}

// The list cannot be empty here: the constructor and Equip both leave exactly one model in it.
std::shared_ptr<Model::LocationModel> FakeLocationSystem::GetEquippedLocationModel() const {
    return models.front();
}

std::vector<std::shared_ptr<Systems::ILureModel>>
FakeLocationSystem::GetLocationLureModels(const std::string&) const {
    return {};
}

bool FakeLocationSystem::IsLocationLocked(const std::string&) const {
    return false;
}

bool FakeLocationSystem::LocationContainsLure(const std::string&, const std::string&) const {
    return false;
}

// The completion source is made once per phase and not replaced, so a finished phase that is run
// again does not wait a second time.
void ScriptedPhase::Finish() {
    finished.TrySetResult();
}

Engine::Task<> ScriptedPhase::Run(Engine::CancellationToken huntToken, Project::Code::MiniGame::MinigameFlow&,
                                  std::shared_ptr<Model::MinigameModel> model) {
    // Token and run count are set before the hook and the wait, so a test can read them while the
    // hunt is still held.
    token = huntToken;
    ++runs;
    model->AddPath(Engine::SceneObject::Create("HuntMarker")->transform());
    // The hook runs ahead of the checks below and may therefore still change `waits` or `outcome`
    // for this same run.
    if (onRun) onRun(*model);
    if (waits) {
        Engine::Task<> waiting = finished.Task();
        co_await waiting;
    }
    // The outcome is read after the wait, so a test can choose it up to the moment it calls
    // Finish. With Hunt neither line applies and the phase simply returns.
    if (outcome == Outcome::Respawn) model->RequestRespawn();
    if (outcome == Outcome::Fail) throw Engine::InvalidOperationException("scripted hunt failure");
}

Engine::Task<std::shared_ptr<Project::Code::MiniGame::MinigameFlow>> ScriptedLauncher::Launch() {
    // Checked before the queue is touched, so a failed launch uses up no phase. The failure text
    // is not cleared here: later launches fail too until the test resets it.
    if (launchFailure) throw Engine::InvalidOperationException(*launchFailure);
    std::shared_ptr<ScriptedPhase> phase;
    if (phases.empty()) {
        phase = std::make_shared<ScriptedPhase>();
    } else {
        phase = phases.front();
        phases.pop_front();
    }
    // The blackboard and the model arguments share this one barrier model, so a change made
    // through either is seen by both.
    auto barrierModel = std::make_shared<Model::BarrierModel>(1000);
    auto blackboard = std::make_shared<Model::PreyBlackboard>();
    blackboard->SetBarrier(barrierModel);
    Model::MinigameModel::Args args;
    // One wave whose prey list exists but is empty.
    args.waves.emplace_back(std::make_shared<std::vector<std::shared_ptr<Model::PreyModel>>>());
    args.playerModel = hunter;
    args.barrierModel = barrierModel;
    args.barrierController = barrier;
    args.preyBlackboard = blackboard;
    args.pool = pool;
    args.context = huntContext;
    args.settings = settings;
    args.currentWeaponController = weaponController;
    auto model = Model::MinigameModel::Create(std::move(args));
    Project::Code::MiniGame::MinigameFlow::PhaseList list{phase};
    auto flow = std::make_shared<Project::Code::MiniGame::MinigameFlow>(model, std::move(list), huntContext);
    // Keeps the flow alive and within the test's reach after the caller drops its own pointer;
    // ScreenTest::TearDown empties the list.
    launched.push_back(flow);
    co_return flow;
}

} // namespace Tarsk::Testing
