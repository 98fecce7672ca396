// The main screen's weapon panel and events widget on the screen kit: the trait counts and the
// affordable-trait notice, the widget's states, texts, timers and the signals it follows.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/DelegateCommand.h"
#include "core/timer/Timer.h"
#include "game/player/WeaponModel.h"
#include "metagame/screens/main/MainScreenEventsHubViewModel.h"
#include "metagame/screens/main/MainscreenWeaponViewModel.h"
#include "metagame/tests/support/EventTestSupport.h"
#include "metagame/tests/support/screens/ContentFixture.h"
#include "metagame/tests/support/screens/ScreenTest.h"
#include "metagame/screens/main/MainscreenView.h"

namespace Tarsk::Testing {
namespace {

using ViewModels::MainScreenEventsHubViewModel;
using ViewModels::MainscreenWeaponViewModel;
using State = Systems::EventModel::StateType;

// Gives view models that need a command one with an empty body. The gate is held weakly, so the
// command does not keep the context alive; the caller's own pointer has to do that.
std::shared_ptr<ZEV::Base::ICommand<>> NoCommand(const std::shared_ptr<IContext>& context) {
    std::weak_ptr<ZEV::Base::ICommandExecutionContext> gate = std::shared_ptr<ZEV::Base::ICommandExecutionContext>(context);
    return std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(gate,
                                                                                      [](const std::shared_ptr<const void>&) {});
}

class PanelTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The contents cover the edge cases: a weapon without traits beside one with three, and an
        // event without a name beside a named one, which leads to the [no-lockit] label.
        fixture.weapons = {{"bare_rifle", 0}, {"three_traits", 3}};
        fixture.locations = {{"marsh", "marsh_title", 4}};
        fixture.events = {{"spring", "spring_name", 2}, {"plain", std::nullopt, 1}};
        // The order matters: the content is filled before the screens start on it, and the
        // location is equipped last, when the locations system is there and knows marsh.
        fixture.AddTo(*content);
        StartScreens();
        locations->Equip("marsh");
    }

    // Builds a new model from the content record on every call. It is not one of the player's
    // weapons, even if the ids are equal, so it does not count among the weapons the player owns.
    std::shared_ptr<Model::WeaponModel> Weapon(const std::string& id) {
        auto record = content->GetWeaponContentModel(id);
        return std::make_shared<Model::WeaponModel>(record);
    }
    std::vector<std::string> PlayerWeapons() const {
        std::vector<std::string> ids;
        for (const auto& [id, weapon] : player->Weapons()->Value()) ids.push_back(id);
        return ids;
    }
    // Switches the widget on before handing it out, so its values are filled in and it follows the
    // signals; a test that needs the initial data has to load its events first.
    std::shared_ptr<MainScreenEventsHubViewModel> Widget() {
        auto widget = std::make_shared<MainScreenEventsHubViewModel>(context, NoCommand(context));
        widget->On();
        return widget;
    }

    ContentFixture fixture;
};

TEST_F(PanelTest, TheWeaponPanelCountsTraitsAndWeaponsWithAnAffordableTrait) {
    const auto owned = PlayerWeapons();
    // The rows below index owned up to 2, so the test must stop here if the player has fewer than
    // three weapons.
    ASSERT_GE(owned.size(), 3u);
    struct Row {
        const char* name;
        const char* weapon;
        std::vector<std::string> affordable;
        std::string traits;
        float progress;
        std::string notification;
        std::string amount;
        std::string upgrade;
    };
    // Two separate questions are asked of the affordable set. The amount counts the player's
    // weapons in it, the upgrade switch asks for the panel's own weapon. In the last row the set
    // holds owned[1] and three_traits; the player does not own the latter, so the amount is 1
    // while the upgrade is On.
    const std::vector<Row> rows{
        {"no traits", "bare_rifle", {}, "0", 0.0f, "Off", "0", "Off"},
        {"nothing affordable", "three_traits", {}, "0", 0.0f, "Off", "0", "Off"},
        {"two of the player's weapons", "three_traits", {owned[0], owned[2]}, "0", 0.0f, "On", "2", "Off"},
        {"this weapon too", "three_traits", {owned[1], "three_traits"}, "0", 0.0f, "On", "1", "On"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Has to be set before the panel is built, because the panel is read right after its
        // construction and is never switched on.
        weapons->affordable = std::set<std::string>(row.affordable.begin(), row.affordable.end());
        MainscreenWeaponViewModel panel(context, Weapon(row.weapon), NoCommand(context));
        EXPECT_EQ(panel.TraitsUnlocked()->Value(), row.traits);
        // For the weapon without traits the progress is zero of zero, and it has to read 0 rather
        // than the result of a division by zero.
        EXPECT_FLOAT_EQ(panel.TraitsUnlockedProgress()->Value(), row.progress);
        EXPECT_EQ(panel.NotificationStateSwitch()->Value(), row.notification);
        EXPECT_EQ(panel.NotificationAmount()->Value(), row.amount);
        EXPECT_EQ(panel.UpgradeStateSwitch()->Value(), row.upgrade);
        EXPECT_EQ(panel.LocationName()->Value(), "[marsh_title]");
        std::string name = "[";
        // A weapon without a name id gives "[]", the same brackets that the texts here put around
        // a key.
        name += Weapon(row.weapon)->NameId().value_or("");
        name += "]";
        EXPECT_EQ(panel.WeaponName()->Value(), name);
    }
}

TEST_F(PanelTest, TheWidgetStateFollowsTheEventAndClaimCounts) {
    struct Row {
        int events;
        int claimable;
        const char* state;
    };
    // "few" needs at least two events and at least one claim: one event with 3 claims is still
    // "single", and so are two events with none. With no events the result is "none".
    for (const Row& row : {Row{0, 0, "none"}, Row{1, 3, "single"}, Row{2, 0, "single"}, Row{2, 1, "few"}, Row{5, 2, "few"}}) {
        std::string trace = std::to_string(row.events);
        trace += " events, ";
        trace += std::to_string(row.claimable);
        trace += " to claim";
        SCOPED_TRACE(trace);
        EXPECT_EQ(MainScreenEventsHubViewModel::GetWidgetState(row.events, row.claimable), row.state);
    }
    struct LockRow {
        std::optional<State> state;
        const char* name;
    };
    for (const LockRow& row : {LockRow{State::Locked, "Locked"}, LockRow{State::Active, "Open"}, LockRow{State::Ended, "Ended"},
                               LockRow{State::None, "None"}, LockRow{std::nullopt, "None"}}) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<Systems::EventModel> event;
        // The row without a state leaves the pointer null, so the missing event is checked as
        // well; it reads "None", just like an event in state None.
        if (row.state) {
            event = std::make_shared<Systems::EventModel>("spring", 1, 0, 100, 100, 0.0f,
                                                          std::vector<Systems::EventModel::TierPtr>{}, nullptr);
            // The state is set outright, so the result does not depend on what the constructor
            // makes of the times passed to it.
            event->SetState(*row.state);
        }
        EXPECT_EQ(MainScreenEventsHubViewModel::GetLockState(event), row.name);
    }
}

TEST_F(PanelTest, TheTopEventShowsItsPositionProgressNameAndTimes) {
    // Two events with the first one on top: this gives position 1/2, and with nothing to claim the
    // widget stays "single" although there are two events.
    LoadEvents({Info("spring", 1, 0, 120, 300, 1), Info("plain", 2, 90, 0, 300, 2)});
    auto widget = Widget();
    EXPECT_EQ(widget->WidgetState()->Value(), "single") << "two events, nothing to claim";
    EXPECT_EQ(widget->EventPositionText()->Value(), "1/2");
    EXPECT_EQ(widget->EventProgressText()->Value(), "0/0");
    EXPECT_EQ(widget->EventLabel()->Value(), "[spring_name]");
    EXPECT_EQ(widget->LockedSwitchState()->Value(), "Open");
    EXPECT_EQ(widget->EventTimeLeftText()->Value(), ZEV::Timer::Timer::TimeToText(120));
    EXPECT_EQ(widget->AvailableInTimeText()->Value(), "[event_begins]" + ZEV::Timer::Timer::TimeToText(0));
    EXPECT_EQ(widget->ProgressVisibilityState()->Value(), "false");
    EXPECT_EQ(widget->NotificationStateSwitch()->Value(), "Off");
    EXPECT_EQ(widget->CtaCounterText()->Value(), "0");

    // Half a second past a whole one, so the whole seconds left do not hang on rounding.
    Seconds(3.5f, 0.5f);
    // Sent by hand once the clock has moved. From 120 seconds 3.5 have passed, 116.5 are left, and
    // the text shows the whole seconds, 116.
    secondPassed->Dispatch();
    EXPECT_EQ(widget->EventTimeLeftText()->Value(), ZEV::Timer::Timer::TimeToText(116));
}

TEST_F(PanelTest, AnEndedTopEventShowsEventEndedWhileTheLockTimeStillCounts) {
    LoadEvents({Info("spring", 1, 0, 0, 300, 1)});
    auto widget = Widget();
    // Checks the event itself first, so that a failure here points to the loaded data and not to
    // the widget's texts.
    ASSERT_EQ(events->GetTopEvent()->State(), State::Ended);
    EXPECT_EQ(widget->LockedSwitchState()->Value(), "Ended");
    // The ended state replaces the time left by a fixed text, whereas the begin text is still
    // formatted from a time, here zero.
    EXPECT_EQ(widget->EventTimeLeftText()->Value(), "[event_ended]");
    EXPECT_EQ(widget->AvailableInTimeText()->Value(), "[event_begins]" + ZEV::Timer::Timer::TimeToText(0));
}

TEST_F(PanelTest, OnlyAChangeOfTheTopEventUpdatesTheWidget) {
    LoadEvents({Info("spring", 1, 0, 120, 300, 1), Info("plain", 2, 90, 0, 300, 2)});
    auto widget = Widget();
    auto top = events->GetTopEvent();
    ASSERT_EQ(top->Id(), "spring_1");
    ASSERT_EQ(widget->LockedSwitchState()->Value(), "Open");
    // Still the top event once ended: neither is active and its priority comes first.
    top->SetState(State::Ended);
    // The event's state was changed without a signal, so the widget cannot know of it yet. The
    // event must remain the top one, or the signals below would concern another event.
    ASSERT_EQ(events->GetTopEvent(), top);

    // Names the other event. Had the widget refreshed on this signal, it would have picked up the
    // ended state already waiting in the model and shown "Ended" too early.
    context->Signals().Get<Systems::EventChanged>()->Dispatch(std::string("plain_2"));
    EXPECT_EQ(widget->LockedSwitchState()->Value(), "Open");
    context->Signals().Get<Systems::EventChanged>()->Dispatch(std::string("spring_1"));
    EXPECT_EQ(widget->LockedSwitchState()->Value(), "Ended");
}

TEST_F(PanelTest, WithoutEventsTheWidgetKeepsItsTextsAndANamelessEventReadsNoLockit) {
    auto empty = Widget();
    EXPECT_EQ(empty->WidgetState()->Value(), "none");
    EXPECT_EQ(empty->EventLabel()->Value(), "");
    EXPECT_EQ(empty->LockedSwitchState()->Value(), "Open") << "the initial value";

    LoadEvents({Info("plain", 3, 0, 50, 300, 1)});
    // A second widget, made after the load, so its texts come from the event and not from the
    // initial values seen on the first one.
    auto widget = Widget();
    EXPECT_EQ(widget->EventLabel()->Value(), "[no-lockit]");
    EXPECT_EQ(widget->EventPositionText()->Value(), "1/1");

    // With its only event in state None, the widget counts no events and its state falls back to
    // "none". The label and the position are not cleared but keep their last values, so both are
    // compared with what they were before.
    events->GetTopEvent()->SetState(State::None);
    context->Signals().Get<Systems::EventsUpdated>()->Dispatch();
    EXPECT_EQ(widget->WidgetState()->Value(), "none");
    EXPECT_EQ(widget->EventLabel()->Value(), "[no-lockit]");
    EXPECT_EQ(widget->EventPositionText()->Value(), "1/1");
}

TEST_F(PanelTest, TheHubsTemplateShowsThePanelsStates) {
    LoadEvents({Info("spring", 1, 0, 120, 300, 1)});
    auto rifle = content->GetWeaponContentModel("three_traits");
    // The weapon is added and made the current one before the main screen opens, so the panel is
    // built for a weapon from the fixture's content.
    player->AddWeapon(rifle);
    player->ChangeWeapon(*rifle);
    auto view = OpenMainscreen();
    const auto states = States(view);
    // The keys are paths in the view's hierarchy. A renamed or moved node makes at() throw, which
    // fails the test, instead of comparing with an empty state.
    EXPECT_EQ(states.at("EventsWidget/View/MainState"), "single");
    EXPECT_EQ(states.at("EventsWidget/View/LockedState"), "Open");
    EXPECT_EQ(states.at("EventsWidget/View/NotificationState"), "Off");
    EXPECT_EQ(states.at("EventsWidget/View/ProgressState"), "false");
    const auto texts = Texts(view);
    EXPECT_EQ(texts.at("EventsWidget/View/Label"), "[spring_name]");
    EXPECT_EQ(texts.at("EventsWidget/View/Position"), "1/1");
    EXPECT_EQ(texts.at("WeaponsVisible/WeaponPanel/View/Location"), "[marsh_title]");
}

} // namespace
} // namespace Tarsk::Testing
