/*
 * Implements the displays' test doubles so that a test can act first and look afterwards. Calls of
 * interest are appended to public vectors in the order they arrive, repeats included, and no sound
 * is played. Queries give fixed answers or read what the test put in, such as the texts map or the
 * loaded player. The remaining operations do nothing, return an empty result or throw.
 */
#include "minigame/tests/support/ViewFixture.h"

#include <stdexcept>

namespace Tarsk::Minigame::Testing {

Engine::Ref<StateSwitch> MakeSwitch(std::initializer_list<const char*> states,
                                    const Engine::Ref<Engine::Transform>& parent) {
    auto object = Engine::SceneObject::Create("Switch", parent);
    auto s = object->AddComponent<StateSwitch>();
    // The names are copied into strings, so the caller's character arrays need not outlive the
    // call. A null pointer among them is not allowed, as std::string cannot be built from one.
    std::vector<std::string> names(states.begin(), states.end());
    s->data.states = ZEV::Base::SerializableList<std::string>(names);
    return s;
}

std::string StateOf(const Engine::Ref<StateSwitch>& s) {
    return s->CurrentState().value_or("<none>");
}

void RecordingAudio::ApplyMuteSettings() {}
void RecordingAudio::PlayOneShot(const Engine::Ref<Architecture::SO::AudioEvent>& e) {
    played.push_back(e);
}
void RecordingAudio::PlayAmbient(Code::Audio::AmbientAudio ambient) {
    ambients.push_back(ambient);
}
Systems::AudioSystem& RecordingAudio::SetWeight(SnapshotName, float) {
    // The return type is a reference and this class holds no AudioSystem to refer to, so a call
    // ends in an exception instead of a made-up result.
    throw std::logic_error("unused");
}
Systems::AudioSystem& RecordingAudio::Reset() {
    throw std::logic_error("unused");
}
void RecordingAudio::Transition(float) {}

// The argument is dropped: PlayUiEvent(1) and PlayUiEvent(2) leave identical entries.
void RecordingFacade::PlayUiEvent(int) {
    calls.push_back("PlayUiEvent");
}
void RecordingFacade::WindowInvoked() {
    calls.push_back("WindowInvoked");
}
void RecordingFacade::UiElementSelected() {
    calls.push_back("UiElementSelected");
}
void RecordingFacade::UiElementEquipped() {
    calls.push_back("UiElementEquipped");
}
void RecordingFacade::UiElementUnequip() {
    calls.push_back("UiElementUnequip");
}
void RecordingFacade::UiElementUpgraded() {
    calls.push_back("UiElementUpgraded");
}
void RecordingFacade::UiElementClose() {
    calls.push_back("UiElementClose");
}
void RecordingFacade::TraitRoll() {
    calls.push_back("TraitRoll");
}
// As with PlayUiEvent, only the call is noted, not the level that was rolled.
void RecordingFacade::TraitRolled(Model::WeaponTraitLevel) {
    calls.push_back("TraitRolled");
}
void RecordingFacade::BadgeAchieved() {
    calls.push_back("BadgeAchieved");
}

std::string FixedLockit::Language() const {
    return "en";
}
std::string FixedLockit::GetLockit(const std::optional<std::string>& id) const {
    // Uses find because the method is const and a lookup must not add a key. With no entry for
    // "title" the result is "?title", so a missing text shows up in the display under test.
    auto found = texts.find(id.value_or(""));
    return found != texts.end() ? found->second : "?" + id.value_or("");
}
std::string FixedLockit::ProcessText(const std::optional<std::string>& text) const {
    return text.value_or("");
}
Engine::Task<> FixedLockit::Load(std::string, std::string) {
    // Loads nothing and leaves texts as the test filled it.
    return {};
}

std::shared_ptr<Model::IPlayerModel> RecordingPlayerSystem::Player() const {
    return player;
}
void RecordingPlayerSystem::Load(std::shared_ptr<Model::IPlayerModel> model) {
    // Replaces any earlier model; a null one is accepted and then comes back from Player().
    player = std::move(model);
}
Engine::Task<> RecordingPlayerSystem::ChangeName(std::string) {
    return {};
}
Engine::Task<std::string> RecordingPlayerSystem::RandomizeName() {
    return Engine::Task<std::string>::FromResult("");
}
Engine::Task<> RecordingPlayerSystem::ChangeAvatar(std::string) {
    return {};
}
void RecordingPlayerSystem::OpenProfile() {}
std::shared_ptr<Model::IWeaponModel>
RecordingPlayerSystem::GetWeaponForLocation(const Model::LocationModel&) const {
    // This and the two lookups below find no weapon whatever they are asked, so the calling code
    // has to cope with null.
    return nullptr;
}
std::shared_ptr<Model::IWeaponModel> RecordingPlayerSystem::GetWeaponForLocation(const std::string&) const {
    return nullptr;
}
std::shared_ptr<Model::IWeaponModel> RecordingPlayerSystem::GetWeaponModel(const std::string&) const {
    return nullptr;
}
void RecordingPlayerSystem::UnlockTrait(const std::string&, const std::string&, const std::string&, float) {}
int RecordingPlayerSystem::GetPlayerLevel() const {
    return 1;
}
void RecordingPlayerSystem::UpdatePreyRecords(const Model::PreyScoreModel& preyScoreModel) {
    // Keeps the address, not a copy. The score model must still exist when a test reads through
    // the entry, and changes made to it after the call show there.
    records.push_back(&preyScoreModel);
}
void RecordingPlayerSystem::AddSoftCurrency(int) {}
void RecordingPlayerSystem::AddHardCurrency(int) {}
void RecordingPlayerSystem::AddPreyToken(const std::string&, int) {}
void RecordingPlayerSystem::AddWeaponToken(const std::string&, int) {}
// Stays 0 even after AddWeaponToken, which stores nothing.
int RecordingPlayerSystem::GetWeaponTokenAmount(const std::optional<std::string>&) const {
    return 0;
}

} // namespace Tarsk::Minigame::Testing
