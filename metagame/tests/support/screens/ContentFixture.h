#pragma once
// Records the screen tests add to the packed content, applied as a content modifier (so the content
// system reads them with the rest): prey (location, rarity, weapon, small icon), locations (title
// key, unlock level), weapons (full icon, a number of traits), events (name key, icon, tiers) and the
// prey's maximum stars.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "game/content/ContentModel.h"
#include "game/content/IContentSystem.h"

namespace Tarsk::Testing {

// The headless build has no art: every icon the content names gets a small sprite at its address, so
// the screens' image bindings load something.
void RegisterIconSprites(const Content::Model::ContentModel& model);

struct ContentFixture {
    struct Prey {
        std::string id;
        std::string location;
        Content::Model::Animals::Rarity rarity = Content::Model::Animals::Rarity::COMMON;
        std::optional<std::string> weapon;
    };
    struct Location {
        std::string id;
        std::optional<std::string> titleId;
        int unlockLevel = 0;
    };
    struct Weapon {
        std::string id;
        int traits = 0;
    };
    struct Event {
        std::string id;
        std::optional<std::string> nameId;
        int tiers = 1;
    };

    std::vector<Prey> preys;
    std::vector<Location> locations;
    std::vector<Weapon> weapons;
    std::vector<Event> events;
    std::optional<int> preysMaxStars;

    void Apply(Content::Model::ContentModel& model) const;

    // Adds the records to every model the content system reads from now on.
    void AddTo(Systems::IContentSystem& content) const;
};

} // namespace Tarsk::Testing
