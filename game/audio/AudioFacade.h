#pragma once
// Every sound goes through IAudioSystem::PlayOneShot; both tables are filled from the game settings at
// creation and never change.
#include <map>
#include <memory>

#include "game/audio/IAudioFacade.h"
#include "game/audio/IAudioSystem.h"
#include "game/context/GameSettings.h"
#include "game/context/System.h"

namespace Tarsk::Systems {

class AudioFacade : public System, public virtual IAudioFacade {
public:
    AudioFacade(std::shared_ptr<IAudioSystem> audioSystem, Project::Settings::GameSettings& gameSettings);

    void PlayUiEvent(int sfxId) override;
    void WindowInvoked() override;
    void UiElementSelected() override;
    void UiElementEquipped() override;
    void UiElementUnequip() override;
    void UiElementUpgraded() override;
    void UiElementClose() override;
    void TraitRoll() override;
    // Logs a warning for a level without an event (Locked).
    void TraitRolled(Model::WeaponTraitLevel traitLevel) override;
    void BadgeAchieved() override;

private:
    std::shared_ptr<IAudioSystem> audioSystem;
    std::map<Model::WeaponTraitLevel, Engine::Ref<Architecture::SO::AudioEvent>> traitsToSound;
    std::map<int, Engine::Ref<Architecture::SO::AudioEvent>> events;
};

} // namespace Tarsk::Systems
