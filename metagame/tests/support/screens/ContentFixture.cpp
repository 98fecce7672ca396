/*
 * Turns the fixture's short lists into full content records and gives the icons the content names
 * a placeholder sprite. AddTo hangs a copy of the fixture on the content system as a modifier;
 * when that runs, Apply writes the records into the model and ends with RegisterIconSprites, so
 * the icons just named are covered as well. Weapons, locations, prey and events are keyed by id,
 * so a record whose id the model already holds replaces it.
 */
#include "metagame/tests/support/screens/ContentFixture.h"

namespace Tarsk::Testing {

void RegisterIconSprites(const Content::Model::ContentModel& model) {
    auto add = [](const std::optional<Content::Model::AssetBundleEntry>& entry) {
        // Only the asset name serves as the address: entries that share one share a sprite, and
        // running this again over the same content registers nothing new.
        if (!entry || entry->assetName.empty() || Engine::Assets::IsRegistered(entry->assetName)) return;
        Engine::Assets::RegisterAsset(entry->assetName,
                                      Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(8, 8),
                                                             Engine::Rect(0, 0, 8, 8)));
    };
    for (const auto& [id, prey] : model.prey) {
        for (const auto* icon :
             {&prey.iconPrey, &prey.iconSmall, &prey.iconTypeBig, &prey.iconTypeSmall, &prey.iconCard})
            add(*icon);
    }
    for (const auto& [id, weapon] : model.weapons) {
        add(weapon.crosshairIcon);
        add(weapon.fullIcon);
    }
    if (model.events) {
        for (const auto& [id, event] : *model.events) {
            add(event.icon);
            add(event.backgroundImage);
        }
    }
    if (model.locations) {
        for (const auto& [id, location] : *model.locations)
            add(location.iconAssetBundle);
    }
    if (model.buffs) {
        for (const auto& [buff, record] : *model.buffs)
            if (record) add(record->icon);
    }
}

void ContentFixture::Apply(Content::Model::ContentModel& model) const {
    namespace C = Content::Model;
    for (const auto& weapon : weapons) {
        C::Weapons::WeaponContentModel record;
        record.id = weapon.id;
        record.fullIcon = C::AssetBundleEntry("weapons", weapon.id + "_icon");
        record.traits.emplace();
        // A count of 2 gives "trait_0" and "trait_1"; 0 leaves a list that is present but empty.
        for (int i = 0; i < weapon.traits; ++i) {
            C::Weapons::WeaponTraitContentModel trait;
            trait.id = "trait_" + std::to_string(i);
            record.traits->push_back(trait);
        }
        model.weapons[weapon.id] = record;
    }
    // The loop below dereferences these three without a check, so they are made first; with no
    // locations to add, an absent one stays absent.
    if (!locations.empty()) {
        if (!model.locations) model.locations.emplace();
        if (!model.progress) model.progress.emplace();
        if (!model.progress->locationsProgress) model.progress->locationsProgress.emplace();
    }
    for (const auto& location : locations) {
        C::Locations::LocationContentModel record;
        record.id = location.id;
        record.TitleId = location.titleId;
        (*model.locations)[location.id] = record;
        C::Locations::ProgressLocationContentModel progress;
        progress.location = location.id;
        progress.unlockLevel = location.unlockLevel;
        // Progress is a list and not a map, so this appends even when the location already has an
        // entry.
        model.progress->locationsProgress->push_back(progress);
    }
    for (const auto& prey : preys) {
        C::Animals::PreyContentModel record;
        // A copy of the model's first prey fills the fields that the fixture doesn't know. That
        // first one may be a prey added in an earlier round of this loop. The fields set below
        // replace the copied ones, and a prey without a weapon clears the copied weapon.
        if (!model.prey.empty()) record = model.prey.begin()->second;
        record.id = prey.id;
        record.locationId = prey.location;
        record.rarity = prey.rarity;
        record.weaponId = prey.weapon;
        record.iconSmall = C::AssetBundleEntry("prey", prey.id + "_small");
        model.prey[prey.id] = record;
    }
    if (!events.empty() && !model.events) model.events.emplace();
    for (const auto& event : events) {
        C::Events::EventContentModel record;
        record.id = event.id;
        record.nameId = event.nameId;
        record.icon = C::AssetBundleEntry("events", event.id + "_icon");
        record.tiers.emplace();
        for (int i = 0; i < event.tiers; ++i) {
            C::Events::EventTierContentModel tier;
            tier.id = "tier_" + std::to_string(i);
            tier.tasks.emplace();
            record.tiers->push_back(tier);
        }
        (*model.events)[event.id] = record;
    }
    if (preysMaxStars) {
        if (!model.settings) model.settings.emplace();
        model.settings->preysMaxStars = *preysMaxStars;
    }
    RegisterIconSprites(model);
}

void ContentFixture::AddTo(Systems::IContentSystem& content) const {
    // The modifier can run long after a fixture local to a SetUp is gone, so it holds its own
    // copy; changes made to the fixture after this call don't reach the content.
    auto copy = std::make_shared<ContentFixture>(*this);
    content.AddContentModifier(Systems::IContentSystem::ContentModifier(
        [copy](Content::Model::ContentModel& model) { copy->Apply(model); }));
}

} // namespace Tarsk::Testing
