// The online buff system over the sign-in fixture's player (Radar 4, Precision 2 and Luck 3 equipped,
// Threat 1, Clone 6) and the packed content.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <typeindex>

#include "game/debug/DebugCommands.h"
#include "metagame/systems/BuffSystem.h"
#include "metagame/systems/TarskAnalytics.h"
#include "metagame/tests/support/MetagameSystemsTest.h"

namespace {

using namespace Tarsk;
using namespace Tarsk::Systems;
using Tarsk::Content::Model::Mocks::LuckBuffContentModel;
using Tarsk::Content::Model::Mocks::PrecisionBuffContentModel;

class BuffSystemTest : public Tarsk::Testing::MetagameSystemsTest {
protected:
    // The hook is set before Start so that the buff system joins the test context, and Load comes
    // after SignIn because it takes the signed-in player.
    void SetUp() override {
        MetagameSystemsTest::SetUp();
        addSystems = [this](Tarsk::Testing::TestContext& c) { c.Add<IBuffSystem>(buffs); };
        Start();
        SignIn();
        buffs->Load(player);
    }

    // Looking up with at() makes a kind the player does not hold throw, where operator[] on a map
    // would add an empty entry.
    IBuffModel& Model(::Buff buff) const { return *player->Buffs()->Value().at(buff); }
    int Amount(::Buff buff) const { return Model(buff).Amount()->Value(); }
    bool Equipped(::Buff buff) const { return Model(buff).Equipped()->Value(); }
    std::size_t Sent() const { return client->SentOf<::SetBuffEquippedRequest>().size(); }

    std::shared_ptr<BuffSystem> buffs = std::make_shared<BuffSystem>();
};

TEST_F(BuffSystemTest, EquipNeedsABuffOwnedAndKeepsItsFlagAfterAFailedRequest) {
    // With an amount of 0, Equip still completes successfully, yet it sets no flag and sends no
    // request.
    Model(::THREAT).ChangeAmount(0);
    Engine::Task<> none = buffs->Equip(::THREAT);
    EXPECT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_FALSE(Equipped(::THREAT));
    EXPECT_EQ(Sent(), 0u);

    // Unequip makes no such check: the request goes out even though the amount is 0 and the buff
    // is not equipped.
    Engine::Task<> unequip = buffs->Unequip(::THREAT);
    ASSERT_EQ(Sent(), 1u);
    EXPECT_EQ(client->SentOf<::SetBuffEquippedRequest>()[0]->buff(), ::THREAT);
    EXPECT_FALSE(client->SentOf<::SetBuffEquippedRequest>()[0]->equipped());
    Answer<::SetBuffEquippedRequest>(::SetBuffEquippedReply());
    EXPECT_TRUE(unequip.IsCompletedSuccessfully());

    // The flag is set at once and the request follows. When that request fails the task faults,
    // but the flag stays set, as nothing rolls it back.
    Engine::Task<> equip = buffs->Equip(::RADAR);
    EXPECT_TRUE(Equipped(::RADAR)) << "before the reply";
    ASSERT_EQ(Sent(), 2u);
    EXPECT_EQ(client->SentOf<::SetBuffEquippedRequest>()[1]->buff(), ::RADAR);
    EXPECT_TRUE(client->SentOf<::SetBuffEquippedRequest>()[1]->equipped());
    Fail<::SetBuffEquippedRequest>();
    EXPECT_TRUE(equip.IsFaulted());
    EXPECT_TRUE(Equipped(::RADAR));

    // No buff has the value 9. The failure arrives in the task, and Result throws it again.
    Engine::Task<> unknown = buffs->Equip(static_cast<::Buff>(9));
    ASSERT_TRUE(unknown.IsFaulted());
    EXPECT_THROW(unknown.Result(), Engine::KeyNotFoundException);
}

TEST_F(BuffSystemTest, ConsumeTakesOneOfEachEquippedBuffAndSendsNothing) {
    // Starts from nothing equipped, so the first Consume has to leave the amounts alone.
    for (::Buff buff : {::RADAR, ::PRECISION, ::THREAT, ::CLONE, ::LUCK})
        Model(buff).SetEquipped(false);
    const std::size_t sentBefore = client->sent.size();
    buffs->Consume();
    EXPECT_EQ(Amount(::RADAR), 4);
    EXPECT_EQ(Amount(::CLONE), 6);

    // Three cases for one Consume: Precision goes from 3 to 2 and stays equipped, Luck goes from 1
    // to 0 and drops its flag, and Clone keeps its 5 because it is not equipped.
    Model(::PRECISION).ChangeAmount(3);
    Model(::PRECISION).SetEquipped(true);
    Model(::LUCK).ChangeAmount(1);
    Model(::LUCK).SetEquipped(true);
    Model(::CLONE).ChangeAmount(5);
    buffs->Consume();
    EXPECT_EQ(Amount(::PRECISION), 2);
    EXPECT_TRUE(Equipped(::PRECISION));
    EXPECT_EQ(Amount(::LUCK), 0);
    EXPECT_FALSE(Equipped(::LUCK)) << "a buff that runs out unequips itself";
    EXPECT_EQ(Amount(::CLONE), 5);
    // Compares the count of requests of every type, so Consume must change the amounts locally
    // without any message.
    EXPECT_EQ(client->sent.size(), sentBefore);
}

TEST_F(BuffSystemTest, AmountsFollowThePlayerAndContentComesByKind) {
    EXPECT_EQ(buffs->GetAmountOfBuff(::LUCK), 3);
    // The request is left unanswered; the flag is already set, so Consume takes one and 3 becomes
    // 2. The grant of 5 then shows as 7, also without waiting for a reply.
    Engine::Task<> equip = buffs->Equip(::LUCK);
    buffs->Consume();
    EXPECT_EQ(buffs->GetAmountOfBuff(::LUCK), 2);
    buffs->Add(::LUCK, 5);
    EXPECT_EQ(buffs->GetAmountOfBuff(::LUCK), 7);
    ASSERT_EQ(client->SentOf<::GibBuffRequest>().size(), 1u);
    EXPECT_EQ(client->SentOf<::GibBuffRequest>()[0]->buff(), ::LUCK);
    EXPECT_EQ(client->SentOf<::GibBuffRequest>()[0]->amount(), 5);
    EXPECT_THROW(buffs->GetAmountOfBuff(static_cast<::Buff>(9)), Engine::KeyNotFoundException);

    // Get looks up the content by kind and then casts it to the requested type. A wrong type for a
    // known kind fails the cast, while an unknown kind fails in the lookup, before any cast
    // matters.
    auto precision = buffs->Get<PrecisionBuffContentModel>(::PRECISION);
    ASSERT_TRUE(precision);
    EXPECT_FLOAT_EQ(precision->scale, 1.5f);
    EXPECT_THROW(buffs->Get<LuckBuffContentModel>(::PRECISION), Engine::InvalidCastException);
    EXPECT_THROW(buffs->Get<LuckBuffContentModel>(static_cast<::Buff>(9)), Engine::KeyNotFoundException);
}

} // namespace

namespace {

TEST_F(BuffSystemTest, TheDevelopmentCommandsAreRegisteredUnderTheirInterfaces) {
    auto analytics = std::make_shared<Tarsk::Systems::TarskAnalytics>();
    // std::type_index has no default constructor, so the map is filled with emplace and read with
    // at(). If a command had two rows, emplace would keep the first.
    std::map<std::string, std::type_index> keys;
    for (const auto& row : DebugCommandRegistry::Rows())
        keys.emplace(row.Command, row.Key());
    const std::vector<std::pair<std::string, std::type_index>> expected{
        {"add_xp", typeid(IPlayerSystem)},
        {"add_buff", typeid(IBuffSystem)},
        {"Rep.tut.start", typeid(IAnalytics)},
        {"Rep.tut.Fin", typeid(IAnalytics)},
    };
    for (const auto& [command, key] : expected) {
        ASSERT_TRUE(keys.count(command)) << command;
        EXPECT_EQ(keys.at(command), key) << command;
    }
    // This loop would check nothing if add_buff were absent, but the assertions above have already
    // required it.
    for (const auto& row : DebugCommandRegistry::Rows())
        if (row.Command == "add_buff") {
            // Two parameters, the kind and the amount. Comparing the names as a list fixes their
            // order as well as their spelling.
            ASSERT_EQ(row.Parameters.size(), 2u);
            EXPECT_EQ(row.Parameters[0].enumNames,
                      (std::vector<std::string>{"Radar", "Precision", "Threat", "Clone", "Luck"}));
        }
    // The console calls the grant by name.
    Engine::Fields::Call(*buffs, "Add", {std::any(::CLONE), std::any(2)});
    // Clone starts at 6 and the call by name adds 2.
    EXPECT_EQ(Amount(::CLONE), 8);
}

} // namespace
