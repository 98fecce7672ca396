// The events hub's task list and task rows, standing alone on an event model and a selection: the
// progress texts and row states, the description builders, the row's command (navigation, one claim
// at a time, the log line), the list's header and timer, and the rows shown by the list's view.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/timer/Timer.h"
#include "engine/base/Debug.h"
#include "metagame/screens/events/EventTasksView.h"
#include "metagame/screens/events/EventTasksViewModel.h"
#include "metagame/screens/events/EventTemplates.h"
#include "metagame/tests/support/EventPanelsTest.h"

namespace Tarsk::Testing {
namespace {

namespace C = Content::Model;
namespace Tasks = Content::Model::Events::Tasks;
using ViewModels::EventTaskViewModel;
using ViewModels::EventTasksViewModel;

// The record is taken by value, so a caller's local is copied and then moved into its own shared
// object. Building a const T rather than a base object keeps the fields of the concrete kind. Both
// text keys come from the id: "traits" gives "name_traits" and "desc_traits", and the description
// test writes its templates under the second one.
template <class T> std::shared_ptr<const Tasks::EventTaskContentModel> TaskRecord(T record, const std::string& id,
                                                                                  Tasks::EventTaskType type) {
    record.id = id;
    record.type = type;
    record.nameId = "name_" + id;
    record.descriptionId = "desc_" + id;
    return std::make_shared<const T>(std::move(record));
}

// "hunt" has one tier "t1" whose tasks are one of each kind; "rifle" (token "rifle_token") has two
// traits; "boar" is a prey with a title.
void AddTaskContent(C::ContentModel& model) {
    C::Weapons::WeaponContentModel rifle;
    rifle.id = "rifle";
    rifle.nameId = "rifle_name";
    rifle.weaponTokenId = "rifle_token";
    rifle.traits.emplace();
    // The order counts: trait_0 lands first and trait_1 second, and the trait index in a
    // description is the place in this list, counted from one.
    for (const char* id : {"trait_0", "trait_1"}) {
        C::Weapons::WeaponTraitContentModel trait;
        trait.id = id;
        trait.nameId = std::string(id) + "_name";
        rifle.traits->push_back(trait);
    }
    model.weapons["rifle"] = rifle;
    // Copies a prey that is already there and changes two fields, so the model must come in with
    // at least one prey: begin() of an empty map can't be dereferenced.
    C::Animals::PreyContentModel boar = model.prey.begin()->second;
    boar.id = "boar";
    boar.titleId = "boar_title";
    model.prey["boar"] = boar;

    Tasks::PreyHuntTaskContentModel traits;
    traits.weaponId = "rifle";
    // trait_1 is set before trait_0, the reverse of the rifle's own list. The expected description
    // opens with trait_1 and index 2, which keeps the order of the values apart from the order of
    // the weapon's traits.
    traits.weaponTraitValues["trait_1"] = 1.5;
    traits.weaponTraitValues["trait_0"] = 10;
    traits.preyTags = std::vector<C::Animals::PreyTags>{C::Animals::PreyTags::SMALL, C::Animals::PreyTags::FLYING};
    // A fraction is shown as "+2.5", while the whole 10 of the next record is shown as "+10"
    // without decimals.
    traits.pointsReward = 2.5f;
    traits.icon = C::AssetBundleEntry("events", "task_icon");
    Tasks::PreyHuntTaskContentModel noWeapon;
    // No weapon is added here under this id. The weapon and trait placeholders are then expected
    // to stay as typed, although the record does carry trait values.
    noWeapon.weaponId = "nogun";
    noWeapon.weaponTraitValues["trait_0"] = 1;
    noWeapon.weaponTraitValues["trait_1"] = 2;
    // The list is present but empty, which is not the same as never set. The expected text still
    // keeps {preyTags} instead of putting nothing in its place.
    noWeapon.preyTags = std::vector<C::Animals::PreyTags>{};
    noWeapon.pointsReward = 10;
    Tasks::RoundResultTaskContentModel round;
    round.lureId = "boar";
    round.lureRarity = Tasks::RarityCondition::EPIC;
    round.minBarricadePercentage = 40;
    Tasks::CurrencyChangeTaskContentModel currency;
    currency.currency = C::Enums::Currency::WEAPON_TOKEN;
    // This is the weapon's token id and not its own id, so the weapon has to be found through
    // weaponTokenId before its name can be shown as "[rifle_name]".
    currency.externalId = "rifle_token";
    Tasks::GetLureTaskContentModel lure;
    // No prey is added under this id, so {lureId} stays in the text while the rarity next to it is
    // filled: one unresolved value does not hold back the others.
    lure.lureId = "nobody";
    lure.lureRarity = Tasks::RarityCondition::RARE;

    C::Events::EventTierContentModel tier;
    tier.id = "t1";
    // A loaded task finds its content by these ids within the tier. Ids without a record, such as
    // "a" and "b" in the rebuild test, still get rows.
    tier.tasks = std::vector<std::shared_ptr<const Tasks::EventTaskContentModel>>{
        TaskRecord(traits, "traits", Tasks::EventTaskType::PREY),
        TaskRecord(noWeapon, "noweapon", Tasks::EventTaskType::PREY),
        TaskRecord(round, "round", Tasks::EventTaskType::ROUND_RESULT),
        TaskRecord(currency, "currency", Tasks::EventTaskType::CURRENCY_CHANGE),
        TaskRecord(lure, "lure", Tasks::EventTaskType::GET_LURE),
        TaskRecord(Tasks::RandomTaskContentModel{}, "random", Tasks::EventTaskType::RANDOM_TASK),
    };
    C::Events::EventContentModel hunt;
    hunt.id = "hunt";
    hunt.rankingSettings.emplace();
    hunt.tiers = std::vector<C::Events::EventTierContentModel>{tier};
    // The map is created only when absent, so events already in the model are kept and the
    // dereference that follows has a value to work on.
    if (!model.events) model.events.emplace();
    (*model.events)["hunt"] = hunt;
}

::EventInfo_EventTaskInfo StreakTask(const std::string& id, std::int64_t progress, std::int64_t limit,
                                     std::int64_t streak, std::int64_t streakLimit, bool claimed = false) {
    // The argument orders differ: Task takes the claimed flag before the limit, while StreakTask
    // takes the limit right after the progress and the flag last. StreakTask("round", 0, 5, 0, 3)
    // means progress 0 of 5 and streak 0 of 3.
    auto task = Task(id, progress, claimed, limit);
    task.set_streak(streak);
    task.set_streak_limit(streakLimit);
    return task;
}

// Builds rows and lists on the event model of the base fixture. Tests feed it with Load, change
// the selection through selected, and steer requests with Answer and Fail.
class EventTasksTest : public EventPanelsTest {
protected:
    void SetUp() override {
        EventPanelsTest::SetUp();
        StartPanels(&AddTaskContent);
        // Replaces the whole table of texts. A key without an entry comes back in square brackets,
        // hence expectations such as "[name_traits]". A test that needs another text has to set it
        // before it builds the row.
        lockit->texts = {{EventTaskViewModel::RepeatsKey, "{0}/{1}"},
                         {EventTaskViewModel::StreaksKey, "streak {0} of {1}"},
                         {EventTasksViewModel::MeetRequirementsKey, "meet tier {0}"}};
    }

    // A switched-on row of the event's tier for the task.
    std::shared_ptr<EventTaskViewModel> Row(const std::shared_ptr<Systems::EventModel>& event, const std::string& tierId,
                                            const std::string& taskId) {
        // The row is built on the task that the events model finds, so a test can change that
        // task, or send an update for it, and look at the same row again.
        auto row = std::make_shared<EventTaskViewModel>(context, event->Id(), tierId,
                                                        events->GetEventTask(event->Id(), tierId, taskId));
        row->On();
        live.push_back(row);
        return row;
    }
    std::shared_ptr<EventTasksViewModel> List(std::shared_ptr<Systems::EventModel> event) {
        // The selection is filled before the list is made, so the list has an event from the
        // start. Later changes go through selected and need no new list.
        selected->Setup(std::move(event));
        auto list = std::make_shared<EventTasksViewModel>(context, selected);
        list->On();
        live.push_back(list);
        return list;
    }
    void TearDown() override {
        // The view models go off before the base fixture is taken down, so none made by Row or
        // List is still on at that point.
        for (const auto& model : live) model->Off();
        EventPanelsTest::TearDown();
    }

    // The list and the test share this one value. A null event in it means that nothing is
    // selected.
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::shared_ptr<Systems::EventModel>>> selected =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<Systems::EventModel>>>();
    // Holds the models from Row and List until TearDown, also when a test drops its own pointer at
    // once, as the description loop does.
    std::vector<std::shared_ptr<ZEV::MVVM::ViewModel>> live;
};

// The cases fill this by position, and the limit comes before the progress: {"repeats", 5, 2, 0,
// 1, ...} is 2 of 5 with a streak of 0 out of 1.
struct RowCase {
    const char* name;
    std::int64_t limit, progress, streak, streakLimit;
    bool claimed, completed, tierLocked, ended;
    const char* progressText;
    float normalized;
    // "false" belongs to a task with a limit of 1, where there are no steps to show; the cases
    // with a limit of 5 expect "true".
    const char* progressSwitch;
    const char* state;
};

// The cases fix which state wins. An ended event locks the row, even a claimed one. Then comes
// claimed, then a reached limit, which is ready to claim even in a locked tier. Below the limit, a
// completed task or a locked tier gives "locked", and what is left is "inProgress".
TEST_F(EventTasksTest, RowsShowProgressAndStateByTheTask) {
    // A streak limit of 1 leaves the streak out of the text. With a limit of 3 the streak comes
    // first, then three spaces, then the repeats: "streak 1 of 3   2/5". The normalized value
    // ignores the streak: 2 / 5 = 0.4.
    const std::vector<RowCase> cases{
        {"repeats", 5, 2, 0, 1, false, false, false, false, "2/5", 0.4f, "true", "inProgress"},
        {"single", 1, 0, 0, 1, false, false, false, false, "0/1", 0, "false", "inProgress"},
        {"streaks", 5, 2, 1, 3, false, false, false, false, "streak 1 of 3   2/5", 0.4f, "true", "inProgress"},
        {"at limit", 5, 5, 0, 1, false, false, false, false, "5/5", 1, "true", "readyToClaim"},
        {"claimed", 5, 5, 0, 1, true, true, false, false, "5/5", 1, "true", "claimed"},
        {"completed", 5, 2, 0, 1, false, true, false, false, "2/5", 0.4f, "true", "locked"},
        {"tier locked", 5, 2, 0, 1, false, false, true, false, "2/5", 0.4f, "true", "locked"},
        {"tier locked, at limit", 5, 5, 0, 1, false, false, true, false, "5/5", 1, "true", "readyToClaim"},
        {"ended, at limit", 5, 5, 0, 1, false, false, false, true, "5/5", 1, "true", "locked"},
        {"ended, claimed", 5, 5, 0, 1, true, true, false, true, "5/5", 1, "true", "locked"},
    };
    int instance = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new instance number makes each case a separate event, where a repeated number would
        // update the one before, as the timer test does on purpose. An active time of 0 makes the
        // event ended, with 100 still left for claiming.
        auto info = Info("row", ++instance, 0, c.ended ? 0 : 100, 100, 0,
                         {Tier("t1", {StreakTask("task", c.progress, c.limit, c.streak, c.streakLimit, c.claimed)}, c.tierLocked)});
        auto event = Load(info);
        ASSERT_TRUE(event);
        // Set directly on the task and apart from its progress, so that the case "completed" can
        // be completed at 2 of 5. It comes before the row is built, so the row starts with it.
        events->GetEventTask(event->Id(), "t1", "task")->IsCompleted = c.completed;
        auto row = Row(event, "t1", "task");
        EXPECT_EQ(row->Progress()->Value(), c.progressText);
        EXPECT_FLOAT_EQ(row->ProgressNormalized()->Value(), c.normalized);
        EXPECT_EQ(row->ProgressSwitchState()->Value(), c.progressSwitch);
        EXPECT_EQ(row->TaskSwitchState()->Value(), c.state);
        EXPECT_EQ(row->HighlightSwitchState()->Value(), "false");
        // "row" has no content: no name, description or icon, and no points.
        EXPECT_EQ(row->Name()->Value(), "");
        EXPECT_EQ(row->Description()->Value(), "");
        EXPECT_EQ(row->Value()->Value(), "+0");
        EXPECT_EQ(row->TypeSwitchState()->Value(), "false");
    }
}

TEST_F(EventTasksTest, RowsFollowProgressAndTheConfirmedClaim) {
    auto event = Load(Info("hunt", 1, 0, 100, 100, 0, {Tier("t1", {Task("random", 4, false, 5)})}));
    auto row = Row(event, "t1", "random");
    EXPECT_EQ(row->TaskSwitchState()->Value(), "inProgress");

    ::EventTaskUpdateInfo update;
    // The update names the task by event, instance, tier and task id together. The event id is the
    // plain "hunt" here, not the joined "hunt_1" that the log lines show.
    update.set_event_id("hunt");
    update.set_event_instance_id(1);
    update.set_tier_id("t1");
    update.set_task_id("random");
    // This is the new total and not a step to add: progress goes from 4 to 5, and the text becomes
    // "5/5".
    update.set_completions(5);
    events->OnEventTaskChanged(&update);
    EXPECT_EQ(row->Progress()->Value(), "5/5");
    EXPECT_EQ(row->TaskSwitchState()->Value(), "readyToClaim");

    // Any button claims; a second tap before the reply sends nothing more.
    Engine::Task<> first = row->Clicked()->Fire(ZEV::Base::Boxed(row->Model()));
    // Both taps come before the frame runs, so the first claim has had no reply yet. The count of
    // one below shows that the pending claim holds back the second.
    Engine::Task<> second = row->Clicked()->Fire(ZEV::Base::Boxed(row->Model()));
    Frame();
    ASSERT_EQ(client->SentOf<::ClaimEventTaskRequest>().size(), 1u);
    const auto& request = *client->SentOf<::ClaimEventTaskRequest>().front();
    EXPECT_EQ(request.event_id(), "hunt");
    EXPECT_EQ(request.event_instance_id(), 1);
    EXPECT_EQ(request.tier_id(), "t1");
    EXPECT_EQ(request.task_id(), "random");
    // Sending the request does not change the state. The row turns to "claimed" only with the
    // reply, so a failed claim needs no rollback.
    EXPECT_EQ(row->TaskSwitchState()->Value(), "readyToClaim");

    Answer<::ClaimEventTaskRequest>(::ClaimEventTaskReply{});
    EXPECT_EQ(row->TaskSwitchState()->Value(), "claimed");
    // The pending mark has to go once the reply is in, and not just the state change.
    EXPECT_FALSE(row->IsClaimPending());
}

TEST_F(EventTasksTest, AFailedClaimLeavesTheRowReadyAndSendsNoSecondClaim) {
    auto event = Load(Info("hunt", 1, 0, 100, 100, 0, {Tier("t1", {Task("random", 5, false, 5)})}));
    auto row = Row(event, "t1", "random");
    Engine::Task<> tap = row->Clicked()->Fire(ZEV::Base::Boxed(row->Model()));
    Frame();
    Fail<::ClaimEventTaskRequest>();
    EXPECT_EQ(TakeFailuresCount(), 1);
    // After the failure the row looks as it did before the tap, because nothing was marked as
    // claimed in advance.
    EXPECT_EQ(row->TaskSwitchState()->Value(), "readyToClaim");

    // The capture starts after the failed claim, so the line found below comes from the second
    // tap.
    Engine::ScopedLogCapture log;
    Engine::Task<> again = row->Clicked()->Fire(ZEV::Base::Boxed(row->Model()));
    Frame();
    // The one request counted is still the first. The row shows "readyToClaim", yet the tap after
    // a failure takes the branch that only logs.
    EXPECT_EQ(client->SentOf<::ClaimEventTaskRequest>().size(), 1u);
    EXPECT_TRUE(log.sink().Contains(Engine::LogType::Log, "Unsupported action for task: hunt_1 t1 random"));
}

TEST_F(EventTasksTest, TapsOutsideTheClaimNavigateOrOnlyLog) {
    auto event = Load(Info("hunt", 1, 0, 100, 100, 0,
                           {Tier("t1", {Task("random", 1, false, 5), Task("round", 5, true, 5)})}));
    // Progress 1 of 5 leads a tap to navigation; the claimed row beside it has no action left.
    auto going = Row(event, "t1", "random");
    auto claimed = Row(event, "t1", "round");
    Engine::ScopedLogCapture log;
    Engine::Task<> go = going->Clicked()->Fire(ZEV::Base::Boxed(going->Model()));
    EXPECT_TRUE(log.sink().Contains(Engine::LogType::Log, "EventSystemNavigation.GoToTaskTarget: hunt_1, t1, random"));
    // Emptied so that the next check can compare the full list of messages: the claimed row has to
    // write its one line and no navigation line.
    log.sink().Clear();

    Engine::Task<> tap = claimed->Clicked()->Fire(ZEV::Base::Boxed(claimed->Model()));
    EXPECT_EQ(log.sink().Messages(Engine::LogType::Log), std::vector<std::string>{"Unsupported action for task: hunt_1 t1 round"});
    // Gives a wrongly started claim a frame to reach the client before the list of requests is
    // expected to be empty.
    Frame();
    EXPECT_TRUE(client->SentOf<::ClaimEventTaskRequest>().empty());
}

struct DescriptionCase {
    const char* task;
    const char* text;
    const char* expected;
};

// The rule under test is that a placeholder is replaced when its kind of task has a value for it,
// and otherwise stays in the text exactly as typed.
TEST_F(EventTasksTest, DescriptionsFillThePlaceholdersOfTheirKind) {
    // In the first case trait_1 is second in the rifle's list, so it gives "[trait_1_name] 2 1.5",
    // and trait_0 gives index 1 and value 10. In "round", {streakLimit} comes from the loaded task
    // (3) and not from the content record, while {weaponId} stays because that kind has no weapon.
    const std::vector<DescriptionCase> cases{
        {"traits", "{weaponId}: {weaponTrait1} {traitIndex1} {traitValue1}, {weaponTrait2} {traitIndex2} {traitValue2}",
         "[rifle_name]: [trait_1_name] 2 1.5, [trait_0_name] 1 10"},
        {"traits", "on {preyTags}", "on [SMALL], [FLYING]"},
        {"noweapon", "{weaponId} {weaponTrait1} {traitIndex1} {traitValue1} {weaponTrait2} {traitValue2}",
         "{weaponId} {weaponTrait1} {traitIndex1} {traitValue1} {weaponTrait2} {traitValue2}"},
        {"noweapon", "on {preyTags}", "on {preyTags}"},
        {"round", "{lureId} {lureRarity} {minBarricadePercentage}% x{streakLimit} {weaponId}",
         "[boar_title] [EPIC] 40% x3 {weaponId}"},
        {"currency", "{externalId} {currency}", "[rifle_name] [WEAPON_TOKEN]"},
        {"lure", "{lureId} {lureRarity}", "{lureId} [RARE]"},
        {"random", "{lureId} {preyTags}", "{lureId} {preyTags}"},
    };
    auto event = Load(Info("hunt", 1, 0, 100, 100, 0,
                           {Tier("t1", {Task("traits", 0, false, 5), Task("noweapon", 0, false, 5),
                                        StreakTask("round", 0, 5, 0, 3), Task("currency", 0, false, 5),
                                        Task("lure", 0, false, 5), Task("random", 0, false, 5)})}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        // Some tasks appear twice with different templates, so the text is replaced first and a
        // new row is then built to read it.
        lockit->texts[std::string("desc_") + c.task] = c.text;
        EXPECT_EQ(Row(event, "t1", c.task)->Description()->Value(), c.expected);
    }
    // The fixed parts of a row: name, points, icon and type switch.
    auto traits = Row(event, "t1", "traits");
    EXPECT_EQ(traits->Name()->Value(), "[name_traits]");
    EXPECT_EQ(traits->Value()->Value(), "+2.5");
    EXPECT_EQ(traits->TypeSwitchState()->Value(), "true");
    auto noWeapon = Row(event, "t1", "noweapon");
    EXPECT_EQ(noWeapon->Value()->Value(), "+10");
    EXPECT_EQ(noWeapon->TypeSwitchState()->Value(), "false");
}

TEST_F(EventTasksTest, AMalformedLocalisedFormatShowsTheRawText) {
    // The two formats are broken in different ways: this one has a brace that never closes, and
    // the next asks for argument 3 although a streak has just two values.
    lockit->texts[EventTaskViewModel::RepeatsKey] = "{0} of {2";
    lockit->texts[EventTaskViewModel::StreaksKey] = "streak {3}";
    // The streak limit of 2 matters, since with 1 the streak format would not be used and only one
    // warning would come.
    auto event = Load(Info("hunt", 1, 0, 100, 100, 0, {Tier("t1", {StreakTask("random", 1, 5, 1, 2)})}));
    // The formats are applied while the row is being set up, so the capture has to be in place
    // before that.
    Engine::ScopedLogCapture log;
    auto row = Row(event, "t1", "random");
    EXPECT_EQ(row->Progress()->Value(), "streak {3}   {0} of {2");
    // One warning for each broken format. The raw texts are still joined by the usual three
    // spaces.
    EXPECT_EQ(log.sink().Messages(Engine::LogType::Warning).size(), 2u);
}

TEST_F(EventTasksTest, TheHeaderFollowsTheEventAndItsCurrentTier) {
    // Running, the first tier claimed and the second locked: its requirements come first.
    auto locked = Load(Info("hunt", 1, 0, 100, 100, 0,
                            {Tier("t1", {}, false, true), Tier("t2", {Task("random", 0, false, 1)}, true)}));
    // Tier t1 is claimed, so the list passes over it and takes t2 as current. The text counts
    // tiers from one and shows no id: "meet tier 2".
    auto list = List(locked);
    EXPECT_EQ(list->TasksSwitchState()->Value(), "meetRequirements");
    EXPECT_EQ(list->RequirementText()->Value(), "meet tier 2");
    ASSERT_EQ(list->Tasks()->Value().size(), 1u);
    EXPECT_EQ(list->Tasks()->Value()[0]->TaskSwitchState()->Value(), "locked");

    auto running = Load(Info("hunt", 2, 0, 100, 100, 0, {Tier("t1", {Task("random", 0, false, 1)})}));
    // The same list object has to follow the new selection. An unlocked tier in a running event
    // needs no header, hence "none".
    selected->Setup(running);
    EXPECT_EQ(list->TasksSwitchState()->Value(), "none");

    struct EndedCase {
        const char* name;
        ::EventInfo info;
        const char* state;
    };
    // Built ahead of the table because the reward flag has to be set on the message. Its only tier
    // is claimed, so the ranking reward alone keeps the header from "congratulations".
    auto rankingUnclaimed = Info("hunt", 5, 0, 0, 100, 0, {Tier("t1", {}, false, true)});
    rankingUnclaimed.mutable_ranking_info()->set_has_rewards(true);
    // A tier without tasks counts as complete, so an unclaimed one gives "claimRewards". In the
    // last case the current tier t1 stands at 0 of 1, and the claimable t2 behind it does not
    // change the header from "none".
    const std::vector<EndedCase> cases{
        {"all claimed", Info("hunt", 3, 0, 0, 100, 0, {Tier("t1", {}, false, true)}), "congratulations"},
        {"tier to claim", Info("hunt", 4, 0, 0, 100, 0, {Tier("t1", {}, false, false)}), "claimRewards"},
        {"ranking reward to claim", rankingUnclaimed, "claimRewards"},
        {"a later tier unclaimed", Info("hunt", 6, 0, 0, 100, 0, {Tier("t1", {Task("random", 0, false, 1)}), Tier("t2")}),
         "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        selected->Setup(Load(c.info));
        EXPECT_EQ(list->TasksSwitchState()->Value(), c.state);
        // Of these cases only the last has a task in its tiers; its row must be locked because the
        // event is over.
        for (const auto& row : list->Tasks()->Value()) EXPECT_EQ(row->TaskSwitchState()->Value(), "locked");
    }
    // The requirement text keeps what it last showed.
    EXPECT_EQ(list->RequirementText()->Value(), "meet tier 2");
}

TEST_F(EventTasksTest, TheTimerCountsActiveTimeThenClaimTime) {
    auto event = Load(Info("hunt", 1, 0, 100, 40, 0, {Tier("t1", {Task("random", 0, false, 1)})}));
    auto list = List(event);
    EXPECT_EQ(list->TimeRemaining()->Value(), "100");
    // Thirty steps of 0.1 move the clock on by about three seconds. The list is looked at after
    // the second's tick that follows.
    for (int i = 0; i < 30; ++i) Engine::Application::Step(0.1f);
    SecondPassed();
    // The expected text is worked out from the event's own remaining time, so the check does not
    // hang on how thirty float steps add up. The next line makes sure that the time has moved at
    // all.
    EXPECT_EQ(list->TimeRemaining()->Value(), ZEV::Timer::Timer::TimeToText(static_cast<float>(event->ActiveTimeRemaining())));
    EXPECT_NE(list->TimeRemaining()->Value(), "100");

    // The same event and instance number, so this updates the event the list already shows. The
    // assertion on the old pointer proves it, and the text then changes over to the claim time of
    // 40.
    Load(Info("hunt", 1, 0, 0, 40, 0, {Tier("t1", {Task("random", 0, false, 1)})}));
    ASSERT_TRUE(event->HasEnded());
    SecondPassed();
    EXPECT_EQ(list->TimeRemaining()->Value(), "40");
}

TEST_F(EventTasksTest, TheListRebuildsForTheNextTier) {
    auto event = Load(Info("hunt", 1, 0, 100, 100, 0,
                           {Tier("t1", {Task("random", 1, false, 1)}), Tier("t2", {Task("a", 0, false, 2), Task("b", 0, false, 2)})}));
    auto list = List(event);
    ASSERT_EQ(list->Tasks()->Value().size(), 1u);
    const auto first = list->Tasks()->Value()[0];

    // The tier's claim confirmed: the list shows the next tier's tasks.
    events->ClaimTier(event->Id(), "t1");
    Frame();
    // The rows change with the confirmed reply. Tier t2 then becomes current, and its tasks keep
    // the order of the message.
    Answer<::ClaimEventTierRequest>(::ClaimEventTierReply{});
    ASSERT_EQ(list->Tasks()->Value().size(), 2u);
    EXPECT_EQ(list->Tasks()->Value()[0]->Model()->Id(), "a");
    EXPECT_EQ(list->Tasks()->Value()[1]->Model()->Id(), "b");

    // Another event's tier changes leave the rows alone; without a selection nothing happens.
    const auto rows = list->Tasks()->Value();
    // The signal carries the joined id of another event. The vectors compare pointers, so equality
    // means that the very same rows are still there and were not rebuilt with equal content.
    context->Signals().Get<Systems::EventTierChanged>()->Dispatch("other_1", "t1");
    EXPECT_EQ(list->Tasks()->Value(), rows);
    // Clearing the selection keeps the last rows. Both the tier signal and the tick are then sent,
    // since each must cope with a null event.
    selected->Setup(nullptr);
    context->Signals().Get<Systems::EventTierChanged>()->Dispatch(event->Id(), "t2");
    SecondPassed();
    EXPECT_EQ(list->Tasks()->Value(), rows);
}

TEST_F(EventTasksTest, TheViewShowsARowPerTaskAndItsButtonsClaim) {
    auto event = Load(Info("hunt", 1, 0, 100, 100, 0, {Tier("t1", {Task("random", 5, false, 5), Task("round", 1, false, 5)})}));
    selected->Setup(event);
    // The list is made here and not through List, because the view is given the model itself and
    // the test does nothing else with it.
    auto view = Show<Views::EventTasksView>(Views::EventTasksAddress(), std::make_shared<EventTasksViewModel>(context, selected));
    auto rows = Active<Views::EventTaskView>(view);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->taskStateSwitch->CurrentState().value_or(""), "readyToClaim");
    EXPECT_EQ(rows[1]->taskStateSwitch->CurrentState().value_or(""), "inProgress");
    EXPECT_EQ(rows[1]->progressText->text(), "1/5");
    EXPECT_EQ(view->tasksStateSwitch->CurrentState().value_or(""), "none");
    EXPECT_EQ(view->timeRemainingText->text(), "100");

    // Goes the whole way from the button through the row's command to the request, where the other
    // tests fire the command directly.
    rows[0]->claimButton->Press();
    Frame();
    ASSERT_EQ(client->SentOf<::ClaimEventTaskRequest>().size(), 1u);
    EXPECT_EQ(client->SentOf<::ClaimEventTaskRequest>().front()->task_id(), "random");
    Answer<::ClaimEventTaskRequest>(::ClaimEventTaskReply{});
    // The row view fetched before the claim is checked again, so the confirmed state must reach
    // the view already on screen.
    EXPECT_EQ(rows[0]->taskStateSwitch->CurrentState().value_or(""), "claimed");
}

} // namespace
} // namespace Tarsk::Testing
