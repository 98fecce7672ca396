/*
 * Pairs plain duel records with the tables that name their members for a reader. A record starts
 * with zeros and empty optionals, and its ContentFields specialisation lists each member under a
 * text key, so a new member needs both a field and a Member line.
 */
#pragma once
// Duel ranks and duel boosters.
#include <optional>
#include <string>
#include <vector>

#include "game/content/AssetBundleEntry.h"

namespace Tarsk::Content::Model::Duels {

struct DuelRankContentModel {
    int clubShellsForAnimal = 0;
    int clubShellsForWin = 0;
    std::optional<AssetBundleEntry> icon;
    // The text key of the rank's name.
    std::optional<std::string> lockitId;
    // The rating the rank needs.
    int requiredElo = 0;
    int scReward = 0;
};

// An absent list (nullopt) differs from an empty one, so test the optional before iterating. The
// type promises no order by requiredElo either.
struct DuelsContentModel {
    std::optional<std::vector<DuelRankContentModel>> ranks;
};

struct DuelBoosterContentModel {
    // Booster ids.
    std::optional<std::vector<std::string>> boosters;
    int durationInSeconds = 0;
    int hcPrice = 0;
    std::optional<std::string> id;
};

} // namespace Tarsk::Content::Model::Duels

namespace Tarsk::Utils {
// The specialisation sits in Tarsk::Utils because it has to be declared in a namespace enclosing
// the primary template, and before any use that would instantiate it. The key is separate text, so
// renaming the C++ field alone leaves the key as it was.
template <> struct ContentFields<Content::Model::Duels::DuelRankContentModel> {
    static constexpr std::string_view name = "DuelRankContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Duels::DuelRankContentModel;
        Member<&T::clubShellsForAnimal>(t, "clubShellsForAnimal");
        Member<&T::clubShellsForWin>(t, "clubShellsForWin");
        Member<&T::icon>(t, "icon");
        Member<&T::lockitId>(t, "lockitId");
        Member<&T::requiredElo>(t, "requiredElo");
        Member<&T::scReward>(t, "scReward");
    }
};
template <> struct ContentFields<Content::Model::Duels::DuelsContentModel> {
    static constexpr std::string_view name = "DuelsContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Duels::DuelsContentModel::ranks>(t, "ranks");
    }
};
template <> struct ContentFields<Content::Model::Duels::DuelBoosterContentModel> {
    static constexpr std::string_view name = "DuelBoosterContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Duels::DuelBoosterContentModel;
        Member<&T::boosters>(t, "boosters");
        Member<&T::durationInSeconds>(t, "durationInSeconds");
        Member<&T::hcPrice>(t, "hcPrice");
        Member<&T::id>(t, "id");
    }
};
} // namespace Tarsk::Utils
