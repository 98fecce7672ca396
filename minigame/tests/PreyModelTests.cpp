/*
 * Checks how a prey takes damage, changes state and reads its content record. PreyTrace hooks onto
 * the prey's notifications and turns each into a line of text, so a test can compare what was
 * raised, with what value and in which order, against one list of strings. MakePrey builds a fresh
 * prey whose hit points are the one thing a test chooses. A trace hears nothing from before it was
 * built, so set-up that should stay out of the list has to come first.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigame/flow/PreyModel.h"
#include "minigame/tests/support/HuntFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Model::PathingType;
using Model::PreyModel;
using Model::PreyState;
using Model::PreyStateExtensions;

// The listeners capture this, so a trace must stay where it was built for as long as its prey can
// raise an event; a copy would not receive anything. The tests keep both the prey and its trace to
// the end of the test.
struct PreyTrace {
    std::vector<std::string> events;
    explicit PreyTrace(PreyModel& prey) {
        // Adding the listener does not report the current value; otherwise the lists below would
        // open with "hp 100".
        prey.Hp()->AddUpdateListener([this](const float& hp) { events.push_back("hp " + std::to_string(int(hp))); });
        prey.damageTaken.Add([this](PreyModel&, float damage) {
            events.push_back("damageTaken " + std::to_string(int(damage)));
        });
        prey.stateChanged.Add([this](PreyModel& p) {
            events.push_back("stateChanged " + std::to_string(static_cast<int>(p.State())));
        });
        prey.die.Add([this](PreyModel&) { events.push_back("die"); });
    }
};

std::shared_ptr<PreyModel> MakePrey(float hp) {
    return std::make_shared<PreyModel>(3, PreyContent("boar"), hp, 50, 2, true, std::make_shared<Model::PreyBlackboard>());
}

TEST(PreyModelTest, OverkillLeavesZeroAndRaisesEachEventOnceInOrder) {
    auto prey = MakePrey(100);
    // Several flags are set before the trace exists, so the later "stateChanged 8" shows death
    // replacing them, not adding a bit to them.
    prey->SetState(PreyState::Rush | PreyState::Slowed | PreyState::Attack);
    PreyTrace trace(*prey);

    prey->TakeDamage(150);
    // The hit points stop at 0, while damageTaken still carries the full 150. The state is already
    // changed when die is raised.
    EXPECT_EQ(trace.events, (std::vector<std::string>{"hp 0", "damageTaken 150", "stateChanged 8", "die"}));
    EXPECT_TRUE(prey->IsDead());
    EXPECT_EQ(prey->Hp()->Value(), 0);
    EXPECT_EQ(prey->State(), PreyState::Dead);

    trace.events.clear();
    // A dead prey drops further damage before any notification, so die is not raised a second
    // time.
    prey->TakeDamage(10);
    EXPECT_TRUE(trace.events.empty());
    EXPECT_EQ(prey->State(), PreyState::Dead);
}

TEST(PreyModelTest, DamageBelowTheHitPointsOnlyLowersThem) {
    auto prey = MakePrey(100);
    PreyTrace trace(*prey);
    prey->TakeDamage(30);
    prey->TakeDamage(0);
    // Zero damage leaves the 70 in place, so no hp line follows, yet damageTaken is still raised.
    EXPECT_EQ(trace.events, (std::vector<std::string>{"hp 70", "damageTaken 30", "damageTaken 0"}));
    EXPECT_FALSE(prey->IsDead());
    // Kept as designed: negative damage heals.
    prey->TakeDamage(-20);
    EXPECT_EQ(prey->Hp()->Value(), 90);
}

TEST(PreyModelTest, APreyMadeWithoutHitPointsIsDeadAndIgnoresDamage) {
    auto prey = MakePrey(0);
    PreyTrace trace(*prey);
    // IsDead is true although the state below stays 0, so it cannot rest on the Dead flag alone.
    EXPECT_TRUE(prey->IsDead());
    prey->TakeDamage(5);
    EXPECT_TRUE(trace.events.empty());
    EXPECT_EQ(static_cast<int>(prey->State()), 0);
}

TEST(PreyModelTest, StateChangesOnlyOnADifferentValueAndRushReplacesEveryFlag) {
    auto prey = MakePrey(100);
    PreyTrace trace(*prey);
    prey->SetState(PreyState::Slowed | PreyState::Stunned);
    prey->SetState(PreyState::Slowed | PreyState::Stunned);
    // The second, equal call raises nothing. 192 is the two flags' bits added up.
    EXPECT_EQ(trace.events, (std::vector<std::string>{"stateChanged 192"}));

    prey->Rush(Engine::Vector3(1, 2, 3));
    EXPECT_EQ(prey->State(), PreyState::Rush);
    EXPECT_EQ(prey->PathingType(), PathingType::Navigation);
    EXPECT_EQ(prey->Destination(), Engine::Vector3(1, 2, 3));

    // A fresh prey is needed, since the first one already carries the destination and pathing type
    // of its Rush call.
    auto still = MakePrey(100);
    still->SetState(PreyState::Patrol | PreyState::Scream);
    still->StaticRush();
    EXPECT_EQ(still->State(), PreyState::Rush);
    EXPECT_EQ(still->PathingType(), PathingType::None);
    EXPECT_EQ(still->Destination(), Engine::Vector3());

    // One shared bit is enough: the mask holds Dead too, which is not set, and still matches. A
    // true result therefore does not prove that every flag of a mask is present.
    EXPECT_TRUE(PreyStateExtensions::HasFlagFast(PreyState::Rush | PreyState::Scream, PreyState::Scream | PreyState::Dead));
    EXPECT_FALSE(PreyStateExtensions::HasFlagFast(PreyState::Rush | PreyState::Scream, PreyState::Dead));
}

TEST(PreyModelTest, ContentValuesFollowTheRecordWhenItIsReplaced) {
    auto prey = MakePrey(100);
    // Each number is base plus its own offset, 1 to 13, so a getter that reads a neighbouring
    // field returns a visibly wrong value.
    auto record = [](float base, PreyTags tags, std::string id) {
        auto c = std::make_shared<PreyContentModel>();
        c->id = std::move(id);
        c->slowDownPercentOnHit = base + 1;
        c->slowDownOnHitDuration = base + 2;
        c->minForceForFullFlinch = base + 3;
        c->minStaggerForStun = base + 4;
        c->staggerDrainPerSecond = base + 5;
        c->stunDuration = base + 6;
        c->damage = base + 7;
        c->projectileSpeed = base + 8;
        c->staticRangedMinIdleBetweenAttacks = base + 9;
        c->staticRangedMaxIdleBetweenAttacks = base + 10;
        c->weakPointHitReceivedDamageModifier = base + 11;
        c->stealthMovementSpeedIfNotOnAnimator = base + 12;
        c->rushMovementSpeedIfNotOnAnimator = base + 13;
        c->tags = tags;
        return c;
    };
    // The second round, with base 100, would expose a value kept from the first record.
    for (auto [base, tags, id] : {std::tuple{0.0f, PreyTags::SMALL, "a"}, std::tuple{100.0f, PreyTags::BIG | PreyTags::RANGED, "b"}}) {
        prey->SetContent(record(base, tags, id));
        // The order must follow the offsets in the record lambda, because the loop expects base +
        // i + 1 at index i: Damage sits at index 6 and reads 7, then 107.
        std::vector<float> read = {prey->SlowDownPercentOnHit(), prey->SlowDownOnHitDuration(),
                                   prey->MinForceForFullFlinch(), prey->MinStaggerForStun(),
                                   prey->StaggerDrainPerSecond(), prey->StunDuration(), prey->Damage(),
                                   prey->ProjectileSpeed(), prey->StaticRangedMinIdleBetweenAttacks(),
                                   prey->StaticRangedMaxIdleBetweenAttacks(),
                                   prey->WeakPointHitReceivedDamageModifier(),
                                   prey->StealthMovementSpeedIfNotOnAnimation(),
                                   prey->RushMovementSpeedIfNotOnAnimation()};
        for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i], base + float(i + 1)) << "value " << i;
        EXPECT_EQ(prey->Tags(), tags);
        EXPECT_EQ(prey->Id(), std::optional<std::string>(id));
    }
}

} // namespace
} // namespace Tarsk::Minigame::Testing
