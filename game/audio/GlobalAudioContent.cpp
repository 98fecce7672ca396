/*
 * Creates the mixer, source templates, clips and sound events that the audio classes use.
 * RegisterGlobalAudioAssets hands factories to the asset registry and must run before
 * AudioSystem's InitImpl asks for them by name. LoadGameSettings fills the settings asset and must
 * run before AudioFacade and AudioSystem are constructed, as both read it in their constructors.
 */
#include "game/audio/GlobalAudioContent.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/SimpleAudioEvent.h"

namespace Tarsk::Code::Audio {

namespace {

constexpr int sampleRate = 44100;

Engine::Ref<Engine::SceneObject> SourceTemplate(const std::string& name, bool loop) {
    auto root = Engine::SceneObject::Create(name);
    auto source = root->AddComponent<Engine::AudioSource>();
    source->SetLoop(loop);
    // Playback is left to explicit calls: PlayOneShot for the interface source and the cross-fade
    // for the ambient ones.
    source->SetPlayOnAwake(false);
    return root;
}

Engine::Ref<Architecture::SO::AudioEvent> Event(const std::string& name, float minVolume, float maxVolume) {
    auto event = Engine::Object::Create<Architecture::SO::SimpleAudioEvent>();
    event->SetName(name);
    event->volumeRange = {minVolume, maxVolume};
    // 44100 / 4 is 11025 samples in one channel, a quarter of a second. Clip and event share the
    // name.
    event->clip = Engine::AudioClip::Create(name, sampleRate / 4, 1, sampleRate);
    return event;
}

} // namespace

void RegisterGlobalAudioAssets() {
    // The return type is spelled out because the lambda would otherwise return a reference to the
    // mixer type instead of the base Object.
    Engine::Assets::RegisterAsset("GlobalAudioMixer", []() -> Engine::Ref<Engine::Object> {
        auto mixer = Engine::Object::Create<Engine::AudioMixer>();
        mixer->SetName("GlobalAudioMixer");
        mixer->AddGroup("Master");
        mixer->AddGroup("Master/Music");
        // InitImpl looks for "UI" and throws when no group matches.
        mixer->AddGroup("Master/UI");
        // These names repeat snapshotNames in AudioSystem.cpp; a new snapshot has to be added in
        // both places and in SnapshotName.
        for (const char* name : {"Base", "Preparation", "Stealth", "Rush"})
            mixer->AddSnapshot(name);
        // ApplyMuteSettings writes to these two names, so a rename must be made there as well.
        mixer->ExposeParameter("sfxVol", 0);
        mixer->ExposeParameter("musicVol", 0);
        return mixer;
    });
    // The interface source does not loop. The ambient one does, so a track lasts until its
    // fade-out stops it; InitImpl instantiates that template twice for the cross-fade.
    Engine::Assets::RegisterTemplate("global_ui_audio",
                                     [] { return SourceTemplate("GlobalUiAudio", false); });
    Engine::Assets::RegisterTemplate("global_ambient_audio",
                                     [] { return SourceTemplate("GlobalAmbientAudio", true); });
}

Engine::Ref<Project::Settings::GameSettings> LoadGameSettings() {
    // A failed load is returned as null. Otherwise mainScreenClip marks the asset as already
    // filled, so it must stay among the fields set below, or each load would make new clips and
    // events.
    auto settings = Engine::DataAsset::Load<Project::Settings::GameSettings>("settings/GameSettings");
    // The same asset on later loads: its references are made once.
    if (!settings || settings->mainScreenClip) return settings;
    auto local = Engine::DataAsset::Load<Systems::ConnectionConfig>("settings/Connection/Local");
    auto tls = Engine::DataAsset::Load<Systems::ConnectionConfig>("settings/Connection/LocalTls");
    settings->connection.configs = {local, tls};
    // The default is the same object as the first entry of the list, not a second copy.
    settings->connection.defaultConfig = local;
    settings->mainScreenClip =
        Engine::AudioClip::Create("main_screen_ambient", sampleRate * 30, 2, sampleRate);
    settings->miniGameClip = Engine::AudioClip::Create("mini_game_ambient", sampleRate * 30, 2, sampleRate);
    settings->rewardScreenClip =
        Engine::AudioClip::Create("reward_screen_ambient", sampleRate * 20, 2, sampleRate);
    // The interface events get a volume range of 0.9 to 1.0; the trait, badge, reward, level and
    // loot box events below use 1.0 at both ends, which leaves no spread.
    settings->openWindowEvent = Event("ui_window_open", 0.9f, 1.0f);
    settings->selectionEvent = Event("ui_select", 0.9f, 1.0f);
    settings->equippedEvent = Event("ui_equip", 0.9f, 1.0f);
    settings->upgradingEvent = Event("ui_upgrade", 0.9f, 1.0f);
    settings->backEvent = Event("ui_back", 0.9f, 1.0f);
    settings->unequipEvent = Event("ui_unequip", 0.9f, 1.0f);
    settings->weaponTraitRollEvent = Event("trait_roll", 1.0f, 1.0f);
    // AudioFacade maps these three to the Bronze, Silver and Gold trait levels.
    settings->weaponTraitBronze = Event("trait_bronze", 1.0f, 1.0f);
    settings->weaponTraitSilver = Event("trait_silver", 1.0f, 1.0f);
    settings->weaponTraitGold = Event("trait_gold", 1.0f, 1.0f);
    settings->badgeAchievedEvent = Event("badge_achieved", 1.0f, 1.0f);
    settings->rewardGainEvent = Event("reward_gain", 1.0f, 1.0f);
    settings->levelUpEvent = Event("level_up", 1.0f, 1.0f);
    settings->lootBoxOpenEvent = Event("loot_box_open", 1.0f, 1.0f);
    return settings;
}

} // namespace Tarsk::Code::Audio
