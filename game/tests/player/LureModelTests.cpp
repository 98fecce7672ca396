/*
 * Checks a lure model built from a message record, whose "new" flag is kept in the preferences
 * under a key made from the prey id. Each test works on a preferences file in a temporary folder,
 * so it can tell a value set in memory from one written to disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/app/Prefs.h"
#include "engine/tests/TemporaryFolder.h"
#include "game/player/LureModel.h"
#include "messages/messages.pb.h"

using Tarsk::Systems::LureModel;

namespace {

::Lure Record(const std::string& preyId, int level, int amount) {
    ::Lure lure;
    lure.set_prey_id(preyId);
    lure.set_level(level);
    lure.set_amount(amount);
    return lure;
}

class LureModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Prefs::UseFile(file);
        Engine::Prefs::SetString("other", "kept");
        Engine::Prefs::Save();
        // Snapshot of the file after a first save, compared later to show that setting the flag
        // alone leaves the disk unchanged.
        saved = Engine::Testing::TemporaryFolder::Read(file);
    }
    void TearDown() override { Engine::Prefs::UseMemory(); }

    // Must stay declared before file, whose initializer uses the folder's path.
    Engine::Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "prefs.json";
    std::string saved;
};

} // namespace

TEST_F(LureModelTest, TheSeenFlagIsStoredPerPreyAndCommittedOnlyBySave) {
    LureModel lure(Record("deer", 2, 7));
    EXPECT_EQ(lure.Id()->Value(), "deer");
    EXPECT_EQ(lure.Level()->Value(), 2);
    EXPECT_EQ(lure.Amount()->Value(), 7);
    EXPECT_TRUE(lure.IsNew()->Value());
    EXPECT_TRUE(lure.GetNew());

    std::vector<bool> announced;
    lure.IsNew()->AddUpdateListener([&](const bool& value) { announced.push_back(value); });
    lure.SetNew(false);
    EXPECT_FALSE(lure.GetNew());
    EXPECT_FALSE(lure.IsNew()->Value());
    EXPECT_EQ(announced, std::vector<bool>{false});
    // The fallback -1 tells a missing key from a stored 0.
    EXPECT_EQ(Engine::Prefs::GetInt("deer_is_new", -1), 0);
    EXPECT_FALSE(LureModel(Record("deer", 1, 0)).IsNew()->Value());
    EXPECT_TRUE(LureModel(Record("boar", 1, 0)).IsNew()->Value());

    EXPECT_EQ(Engine::Testing::TemporaryFolder::Read(file), saved);
    Engine::Prefs::Save();
    EXPECT_NE(Engine::Testing::TemporaryFolder::Read(file).find("deer_is_new"), std::string::npos);
}

TEST_F(LureModelTest, AnyStoredValueAboveZeroIsNew) {
    Engine::Prefs::SetInt("deer_is_new", 5);
    EXPECT_TRUE(LureModel(Record("deer", 1, 0)).GetNew());
    Engine::Prefs::SetInt("deer_is_new", -1);
    EXPECT_FALSE(LureModel(Record("deer", 1, 0)).GetNew());
}

TEST_F(LureModelTest, UpdateMovesTheFlagToTheNewPreyAndNotifiesOnlyChanges) {
    // Stored before the update, so the model must read the flag of the new prey rather than carry
    // over that of "deer".
    Engine::Prefs::SetInt("boar_is_new", 0);
    LureModel lure(Record("deer", 1, 3));
    int levelUpdates = 0;
    int amountUpdates = 0;
    lure.Level()->AddUpdateListener([&](const int&) { ++levelUpdates; });
    lure.Amount()->AddUpdateListener([&](const int&) { ++amountUpdates; });

    lure.Update(Record("boar", 1, 4));
    EXPECT_EQ(lure.Id()->Value(), "boar");
    EXPECT_FALSE(lure.IsNew()->Value());
    EXPECT_EQ(levelUpdates, 0);
    EXPECT_EQ(amountUpdates, 1);

    lure.SetNew(true);
    EXPECT_EQ(Engine::Prefs::GetInt("boar_is_new", -1), 1);
    // The model now writes under the new prey's key, and nothing was stored for the old one.
    EXPECT_FALSE(Engine::Prefs::HasKey("deer_is_new"));

    lure.ChangeLevel(3);
    // The amount is already 4 since the update, so this call must not notify.
    lure.ChangeAmount(4);
    EXPECT_EQ(lure.Level()->Value(), 3);
    EXPECT_EQ(levelUpdates, 1);
    EXPECT_EQ(amountUpdates, 1);
}
