/*
 * Gives the UI sounds distinct integers in blocks of a hundred: the general ones run from 0 to 4,
 * Element's from 101 to 106, and Trait's block has 201.
 */
#pragma once

namespace Tarsk::Systems {

// The sound ids screens pass to IAudioFacade::PlayUiEvent.
struct UISounds {
    static constexpr int BadgeAchieved = 0;
    static constexpr int WindowOpen = 1;
    static constexpr int Reward = 2;
    static constexpr int LevelUp = 3;
    static constexpr int LootBoxOpen = 4;

    struct Element {
        // The base of this block. The ids below are written out in full (Selected is 100 + 1), so
        // changing the base alone moves none of them.
        static constexpr int localOffset = 100;
        static constexpr int Selected = 101;
        static constexpr int Equipped = 102;
        static constexpr int Uneqiup = 103;
        static constexpr int Upgraded = 104;
        static constexpr int Close = 105;
        static constexpr int Back = 106;
    };

    struct Trait {
        static constexpr int localOffset = 200;
        static constexpr int Roll = 201;
    };
};

} // namespace Tarsk::Systems
