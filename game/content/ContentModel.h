/*
 * Holds the game's content tree in one struct and declares the table by which the generic reader
 * fills it. Read parses the text into a ContentJson tree, then ReadRecord walks the root object
 * and hands the members it knows to the reader of the matching field's type. That type decides how
 * an absent or null member looks afterwards: an optional field is none, a plain catalogue is
 * empty. A new top-level member needs both a field in the struct and a line in Declare, since
 * undeclared names are ignored.
 */
#pragma once
// The content model's root: the read-only description of the whole game, read from the backend's JSON
// at start and after every patch, and replaced whole by every new load.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "game/content/BoosterContentModel.h"
#include "game/content/BuffContentModel.h"
#include "game/content/ChampionshipsContentModel.h"
#include "game/content/ClubBoosterContentModel.h"
#include "game/content/DuelsContentModel.h"
#include "game/content/EventContentModel.h"
#include "game/content/LocationContentModel.h"
#include "game/content/PathContentModel.h"
#include "game/content/PlayerGeneratorContentModel.h"
#include "game/content/PreyContentModel.h"
#include "game/content/ProgressContentModel.h"
#include "game/content/SettingsContentModel.h"
#include "game/content/ShopContentModel.h"
#include "game/content/TooltipContentModel.h"
#include "game/content/VanityItemContentModel.h"
#include "game/content/WeaponContentModel.h"

namespace Tarsk::Content::Model {

template <class V> using Catalogue = Engine::OrderedMap<std::string, V>;

struct ContentModel {
    // A plain map is filled in place, so two prey members in one text merge their entries. A
    // repeated optional member replaces the earlier one whole, because the optional reader starts
    // from a fresh value.
    Catalogue<Animals::PreyContentModel> prey;
    std::optional<Catalogue<Items::BoosterContentModel>> boosters;
    std::optional<Championship::ChampionshipsContentModel> championships;
    std::optional<Catalogue<Clubs::ClubBoosterContentModel>> clubBoosters;
    std::optional<Catalogue<Duels::DuelBoosterContentModel>> duelBoosters;
    std::optional<Duels::DuelsContentModel> duels;
    std::optional<Catalogue<Events::EventContentModel>> events;
    std::optional<Catalogue<Locations::LocationContentModel>> locations;
    std::optional<PlayerGenerator::PlayerGeneratorContentModel> playerGenerator;
    std::optional<Player::ProgressContentModel> progress;
    std::optional<Settings::SettingsContentModel> settings;
    std::optional<Shop::ShopContentModel> shop;
    std::optional<Catalogue<Shop::StoreProductContentModel>> storeProducts;
    Catalogue<Weapons::WeaponContentModel> weapons;
    std::optional<Catalogue<Weapons::WeaponTokenContentModel>> weaponTokens;
    std::optional<Catalogue<::Assets::Tarsk::Content::Model::PathContentModel>> paths;
    Catalogue<Animals::PreyTokenContentModel> preyTokens;
    // Keys become enumeration values, so a JSON key may be a name or decimal text such as "3". Two
    // spellings of one value share an entry, and the later one's value stays.
    std::optional<Engine::OrderedMap<::Buff, std::shared_ptr<const Mocks::BuffContentModel>>> buffs;
    std::optional<Engine::OrderedMap<Animals::PreyTags, Animals::PreyTagDescriptionContentModel>> preyTags;
    // Entries held by pointer are read through ContentKinds, which picks the concrete record type
    // for the entry.
    std::optional<Catalogue<std::shared_ptr<const Vanity::VanityItemContentModel>>> vanityItems;
    std::optional<Catalogue<Tooltips::TooltipContentModel>> tooltips;

    // The model a content text describes, built whole: any failure throws Engine::FormatException naming
    // the member path, and nothing of a partial read is kept. Keeps no state; safe on any thread.
    static std::shared_ptr<const ContentModel> Read(std::string_view json);
};

} // namespace Tarsk::Content::Model

namespace Tarsk::Utils {
// The name member is what makes ContentModel satisfy the ContentRecord concept, and so what lets
// ReadRecord accept it.
template <> struct ContentFields<Content::Model::ContentModel> {
    static constexpr std::string_view name = "ContentModel";
    // Runs once, when RecordTable::Get first builds the table. The quoted text is the JSON name
    // and is independent of the C++ field name beside it.
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::ContentModel;
        Member<&T::prey>(t, "prey");
        Member<&T::boosters>(t, "boosters");
        Member<&T::championships>(t, "championships");
        Member<&T::clubBoosters>(t, "clubBoosters");
        Member<&T::duelBoosters>(t, "duelBoosters");
        Member<&T::duels>(t, "duels");
        Member<&T::events>(t, "events");
        Member<&T::locations>(t, "locations");
        Member<&T::playerGenerator>(t, "playerGenerator");
        Member<&T::progress>(t, "progress");
        Member<&T::settings>(t, "settings");
        Member<&T::shop>(t, "shop");
        Member<&T::storeProducts>(t, "storeProducts");
        Member<&T::weapons>(t, "weapons");
        Member<&T::weaponTokens>(t, "weaponTokens");
        Member<&T::paths>(t, "paths");
        Member<&T::preyTokens>(t, "preyTokens");
        Member<&T::buffs>(t, "buffs");
        Member<&T::preyTags>(t, "preyTags");
        Member<&T::vanityItems>(t, "vanityItems");
        Member<&T::tooltips>(t, "tooltips");
    }
};
} // namespace Tarsk::Utils
