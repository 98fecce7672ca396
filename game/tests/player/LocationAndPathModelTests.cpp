/*
 * Checks when a location's observable values notify their listeners, and how a path tracks its
 * occupancy and exposes its content's tags.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Exceptions.h"
#include "game/player/LocationModel.h"
#include "game/player/PathModel.h"

using namespace Tarsk::Model;
using Tarsk::Content::Model::Animals::PreyTags;

TEST(LocationModel, TheUnlockedTraitCountNotifiesOnlyChanges) {
    LocationModel location("forest", 1, 4, 2, 6, 5, true);
    EXPECT_EQ(location.UnlockedWeaponTraitAmount()->Value(), 2);
    int notified = 0;
    int modelUpdates = 0;
    location.UnlockedWeaponTraitAmount()->AddUpdateListener([&](const int&) { ++notified; });
    location.update.Add([&] { ++modelUpdates; });

    // Setting the value it already has stays silent, so a listener may take each call as a real
    // change.
    location.SetUnlockedWeaponTraitAmount(2);
    EXPECT_EQ(notified, 0);
    location.SetUnlockedWeaponTraitAmount(3);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(location.UnlockedWeaponTraitAmount()->Value(), 3);
    location.SetIsLocked(false);
    location.SetUnlockedLureAmount(2);
    // None of the setters used here raises the model-wide update, so a listener on it does not
    // learn of these changes.
    EXPECT_EQ(modelUpdates, 0);
}

TEST(PathModel, IsFreeUntilOccupiedAndHasTheContentsTags) {
    auto content = std::make_shared<Assets::Tarsk::Content::Model::PathContentModel>();
    content->tags = PreyTags::BIG | PreyTags::FLYING;
    PathModel path(content);
    EXPECT_FALSE(path.IsOccupied());
    path.SetOccupied(true);
    EXPECT_TRUE(path.IsOccupied());
    path.SetOccupied(false);
    EXPECT_FALSE(path.IsOccupied());
    EXPECT_EQ(path.Tags(), PreyTags::BIG | PreyTags::FLYING);
    EXPECT_EQ(path.Content(), content);
    // A path cannot exist without content; the constructor throws on null, so its other methods
    // need no such check.
    EXPECT_THROW(PathModel(nullptr), Engine::ArgumentNullException);
}
