/*
 * Translates interface happenings into one-shot sounds on the shared audio system, using two
 * lookup tables. The constructor copies the event references out of the game settings, so those
 * must be filled beforehand and later replacements are not seen. The interface methods pass a
 * fixed id to PlayUiEvent, which ignores an unknown id, while TraitRolled searches the trait table
 * and logs a warning on a miss.
 */
#include "game/audio/AudioFacade.h"

#include <string>

#include "engine/base/Debug.h"
#include "game/audio/UISounds.h"

namespace Tarsk::Systems {

namespace {
std::string LevelName(Model::WeaponTraitLevel level) {
    switch (level) {
    case Model::WeaponTraitLevel::Locked:
        return "Locked";
    case Model::WeaponTraitLevel::Bronze:
        return "Bronze";
    case Model::WeaponTraitLevel::Silver:
        return "Silver";
    case Model::WeaponTraitLevel::Gold:
        return "Gold";
    }
    return std::to_string(static_cast<int>(level));
}
} // namespace

// The parameter hides the member of the same name: inside the body, audioSystem is the moved-from
// parameter, so use this->audioSystem there.
AudioFacade::AudioFacade(std::shared_ptr<IAudioSystem> audioSystem,
                         Project::Settings::GameSettings& gameSettings)
    : audioSystem(std::move(audioSystem)) {
    const auto& s = gameSettings;
    traitsToSound = {{Model::WeaponTraitLevel::Bronze, s.weaponTraitBronze},
                     {Model::WeaponTraitLevel::Silver, s.weaponTraitSilver},
                     {Model::WeaponTraitLevel::Gold, s.weaponTraitGold}};
    // Close and Back share one event, so changing backEvent in the settings changes both sounds.
    events = {
        {UISounds::BadgeAchieved, s.badgeAchievedEvent}, {UISounds::WindowOpen, s.openWindowEvent},
        {UISounds::Reward, s.rewardGainEvent},           {UISounds::LevelUp, s.levelUpEvent},
        {UISounds::LootBoxOpen, s.lootBoxOpenEvent},     {UISounds::Element::Selected, s.selectionEvent},
        {UISounds::Element::Equipped, s.equippedEvent},  {UISounds::Element::Uneqiup, s.unequipEvent},
        {UISounds::Element::Upgraded, s.upgradingEvent}, {UISounds::Element::Close, s.backEvent},
        {UISounds::Element::Back, s.backEvent},          {UISounds::Trait::Roll, s.weaponTraitRollEvent}};
}

// An id whose settings slot was empty still counts as found, and AudioSystem::PlayOneShot throws
// on a null event.
void AudioFacade::PlayUiEvent(int sfxId) {
    if (auto found = events.find(sfxId); found != events.end()) audioSystem->PlayOneShot(found->second);
}

void AudioFacade::WindowInvoked() {
    PlayUiEvent(UISounds::WindowOpen);
}
void AudioFacade::UiElementSelected() {
    PlayUiEvent(UISounds::Element::Selected);
}
void AudioFacade::UiElementEquipped() {
    PlayUiEvent(UISounds::Element::Equipped);
}
void AudioFacade::UiElementUnequip() {
    PlayUiEvent(UISounds::Element::Uneqiup);
}
void AudioFacade::UiElementUpgraded() {
    PlayUiEvent(UISounds::Element::Upgraded);
}
void AudioFacade::UiElementClose() {
    PlayUiEvent(UISounds::Element::Close);
}
void AudioFacade::TraitRoll() {
    PlayUiEvent(UISounds::Trait::Roll);
}
void AudioFacade::BadgeAchieved() {
    PlayUiEvent(UISounds::BadgeAchieved);
}

void AudioFacade::TraitRolled(Model::WeaponTraitLevel traitLevel) {
    // find is used because operator[] would insert an empty entry for a missing level, and the
    // next lookup would then count as a hit.
    auto found = traitsToSound.find(traitLevel);
    if (found == traitsToSound.end()) {
        Engine::Debug::LogWarning("AudioFacade.TraitRolled: there is no AudioEvent for Trait Level " +
                                  LevelName(traitLevel));
        return;
    }
    audioSystem->PlayOneShot(found->second);
}

} // namespace Tarsk::Systems
