/*
 * Checks the view model behind one prey line of a score summary, and the star row that it carries.
 * Each test builds a model, wraps it in a line that is switched on at once, and reads the line's
 * observable values as a view would. The lines of one test share a single selection, which is how
 * a click on one changes another. The fixture has to finish starting the context and loading the
 * local texts before a line is built, because the names and rarities come from there. The last
 * test goes one step further and shows a star row through real scene objects and a layout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/audio/AudioFacade.h"
#include "game/audio/SimpleAudioEvent.h"
#include "game/context/LockitSystem.h"
#include "game/tests/content/ContentSystemFixture.h"
#include "game/ui/PreyScoreViewModel.h"
#include "game/ui/StarsView.h"
#include "localisation/LockitManager.h"
#include "messages/messages.pb.h"
#include "ui/layouts/DynamicLayoutCache.h"

using Engine::Ref;
using Engine::SceneObject;
using Tarsk::Model::PreyScoreModel;
using Tarsk::Systems::StarsViewModel;
using Tarsk::ViewModels::PreyScoreViewModel;

namespace {

// Keeps every one-shot event in call order so a test can compare the list afterwards. The two
// methods that return an AudioSystem reference have no such object to hand out, so they throw if
// they are ever reached.
class RecordingAudio : public Tarsk::Systems::IAudioSystem {
public:
    std::vector<Ref<Tarsk::Architecture::SO::AudioEvent>> played;
    void ApplyMuteSettings() override {}
    void PlayOneShot(const Ref<Tarsk::Architecture::SO::AudioEvent>& e) override { played.push_back(e); }
    void PlayAmbient(Tarsk::Code::Audio::AmbientAudio) override {}
    Tarsk::Systems::AudioSystem& SetWeight(SnapshotName, float) override { throw std::logic_error("unused"); }
    Tarsk::Systems::AudioSystem& Reset() override { throw std::logic_error("unused"); }
    void Transition(float) override {}
};

// The packed content model, local lockit texts with the prey titles, and the audio facade over a
// recorder, all in one started context.
class PreyScoreTest : public ContentTest::ContentSystemFixture {
protected:
    // The order matters: the text files are written before the context starts, and the facade gets
    // its settings after the badge event is in them. Both tasks must finish and succeed, otherwise
    // the assertion ends the set-up with the failure's text.
    void SetUp() override {
        ContentSystemFixture::SetUp();
        assets.Write("Lockits/settings.json",
                     R"({"mode":"Production","localLockitsPath":"Lockits/Local/{lang}",)"
                     R"("remoteLockitsUrl":"{baseUrl}lockits/{lang}.json?hash={hash}","devLockits":[]})");
        // Only these two prey have a title here, so a test that checks a name has to use fox or
        // boar.
        assets.Write("Lockits/Local/en.json", R"({"prey.fox.title":"Red fox","prey.boar.title":"Wild boar"})");
        settings = Engine::Object::Create<Project::Settings::GameSettings>();
        settings->badgeAchievedEvent = Engine::Object::Create<Tarsk::Architecture::SO::SimpleAudioEvent>();
        facade = std::make_shared<Tarsk::Systems::AudioFacade>(audio, *settings);
        Make(std::nullopt, [this](Tarsk::Testing::TestContext& c) {
            c.Add<Tarsk::Systems::ILockitSystem>(std::make_shared<Tarsk::Systems::LockitSystem>());
            c.Add<Tarsk::Systems::IAudioFacade>(facade);
        });
        auto init = context->Init();
        ASSERT_TRUE(Finish(init));
        ASSERT_TRUE(init.IsCompletedSuccessfully()) << FailureOf(init);
        auto load = system->LoadLocal(std::nullopt);
        ASSERT_TRUE(Finish(load));
        ASSERT_TRUE(load.IsCompletedSuccessfully()) << FailureOf(load);
    }
    void TearDown() override {
        // The lockit manager is held statically and would outlive the context, so it is cleared
        // before the base fixture is torn down and the next test starts with none.
        ZEV::LockitManager::LockitManager::ClearInstance();
        ContentSystemFixture::TearDown();
    }

    // Switches the line on before returning it, so callers read values that are already live.
    // Every line made here gets the fixture's one selection object.
    std::shared_ptr<PreyScoreViewModel> Line(std::shared_ptr<PreyScoreModel> model) {
        auto line = std::make_shared<PreyScoreViewModel>(context, std::move(model), selected);
        line->On();
        return line;
    }
    // Fixes the score at 7 and the stars at 2 of 3, which the tests repeat as literals. Only the
    // id, the killed state, the rank and the badges vary.
    static std::shared_ptr<PreyScoreModel> Prey(std::string id, bool dead, int rank = 0,
                                                std::vector<BadgeType> badges = {}) {
        return std::make_shared<PreyScoreModel>(std::move(id), 7, 2, badges, rank, 3, dead, true);
    }
    // Flattens a star row to its state names in order, so one comparison covers both the length of
    // the row and each star.
    static std::vector<std::string> StarStates(const StarsViewModel& stars) {
        std::vector<std::string> states;
        for (const auto& star : stars.Stars()->Value()) states.push_back(star->IsActiveStateSwitch()->Value());
        return states;
    }

    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    Ref<Project::Settings::GameSettings> settings;
    std::shared_ptr<Tarsk::Systems::AudioFacade> facade;
    // Starts as null, which means that no line is selected.
    std::shared_ptr<PreyScoreViewModel::SelectedModel> selected =
        std::make_shared<PreyScoreViewModel::SelectedModel>(nullptr);
};

TEST_F(PreyScoreTest, AKilledPreyShowsItsContentTextsIconsAndBadges) {
    // Two of the four badge types are given, so the test sees both visible and hidden badges on
    // the same line.
    auto line = Line(Prey("fox", true, 0, {NEW_PREY, PLAYER_CROSS_PREY_RECORD}));
    EXPECT_EQ(line->PreyId(), "fox");
    EXPECT_EQ(line->PreyName()->Value(), "Red fox");
    EXPECT_EQ(line->PreyScore()->Value(), "7");
    EXPECT_EQ(line->PreyStars()->Value(), 2);
    EXPECT_EQ(line->RarityStateSwitch()->Value(), "rare");
    EXPECT_EQ(line->SmallIcon()->Value()->DebugName(), "<sprite=fox_small>");
    EXPECT_EQ(line->BigIcon()->Value()->DebugName(), "<sprite=fox_large>");
    EXPECT_EQ(line->EscapeStateSwitch()->Value(), "default");
    EXPECT_EQ(line->TooltipVisible()->Value(), "visible");
    EXPECT_EQ(line->NewBagdeSwitchState()->Value(), "visible");
    EXPECT_EQ(line->CrossBagdeSwitchState()->Value(), "visible");
    EXPECT_EQ(line->ScoreBagdeSwitchState()->Value(), "hidden");
    EXPECT_EQ(line->RankingBagdeSwitchState()->Value(), "hidden");
    // Two stars of three: the active ones come first and the rest of the row is filled with
    // inactive ones.
    EXPECT_EQ(StarStates(*line->Stars()->Value()), (std::vector<std::string>{"active", "active", "inactive"}));
    // A visible badge does not switch its value state on; the two are separate.
    for (const auto& value : {line->NewBagdeValueSwitchState(), line->ScoreBagdeValueSwitchState(),
                              line->CrossBagdeValueSwitchState()})
        EXPECT_EQ(value->Value(), "off");
}

TEST_F(PreyScoreTest, AnEscapedPreyHidesItsTooltipAndEveryBadge) {
    // All four badge types are passed in, so a hidden badge can only come from the escape and not
    // from a missing entry.
    auto line = Line(Prey("boar", false, 0, {NEW_PREY, PLAYER_PREY_RECORD, PREY_RANK_UP, PLAYER_CROSS_PREY_RECORD}));
    EXPECT_EQ(line->EscapeStateSwitch()->Value(), "escaped");
    EXPECT_EQ(line->TooltipVisible()->Value(), "hidden");
    for (const auto& badge : {line->NewBagdeSwitchState(), line->ScoreBagdeSwitchState(),
                              line->RankingBagdeSwitchState(), line->CrossBagdeSwitchState()})
        EXPECT_EQ(badge->Value(), "hidden");
    // The escape hides the tooltip and badges but leaves the name readable.
    EXPECT_EQ(line->PreyName()->Value(), "Wild boar");
}

TEST_F(PreyScoreTest, RankAndTheRankingValueStateFollowTheNewPosition) {
    // Rank 0 stands for no new position: the text still reads "0", but the value state stays off.
    // Rank 3 turns it on.
    auto unranked = Line(Prey("fox", true, 0));
    EXPECT_EQ(unranked->Rank()->Value(), "0");
    EXPECT_EQ(unranked->RankingBagdeValueSwitchState()->Value(), "off");
    auto ranked = Line(Prey("fox", true, 3));
    EXPECT_EQ(ranked->Rank()->Value(), "3");
    EXPECT_EQ(ranked->RankingBagdeValueSwitchState()->Value(), "on");

    // The screen may put its own observable in place of a value state.
    auto replaced = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>("on");
    ranked->SetScoreBagdeValueSwitchState(replaced);
    // Compares the pointers and not the texts, since the line must hand back the very observable
    // it was given.
    EXPECT_EQ(ranked->ScoreBagdeValueSwitchState(), replaced);
}

TEST_F(PreyScoreTest, EveryRarityIsItsLowerCaseName) {
    const std::vector<std::pair<std::string, std::string>> table{
        {"boar", "common"}, {"fox", "rare"}, {"gator", "epic"}, {"bogwalker", "mythic"}, {"icebear", "legendary"}};
    for (const auto& [id, rarity] : table) EXPECT_EQ(Line(Prey(id, true))->RarityStateSwitch()->Value(), rarity) << id;
    // The lookup fails while the line is built or switched on, so the exception leaves Line itself
    // and no half-filled line is returned.
    EXPECT_THROW(Line(Prey("dodo", true)), Engine::KeyNotFoundException) << "a prey the content does not know";
}

TEST_F(PreyScoreTest, LinesSharingOneSelectionFlipWithEachClick) {
    auto first = Line(Prey("fox", true));
    // Both models hold the same values, so a selection compared by content would light up both
    // lines. The expectations below need it to go by identity.
    auto second = Line(Prey("fox", true)); // an equal model, yet another line
    EXPECT_EQ(first->SelectedStateSwitch()->Value(), "off");
    EXPECT_EQ(second->SelectedStateSwitch()->Value(), "off");

    // The returned task is dropped, and the states are read straight after. The click therefore
    // has to take effect before Fire returns.
    first->Clicked()->Fire({}).Forget();
    EXPECT_EQ(first->SelectedStateSwitch()->Value(), "on");
    EXPECT_EQ(second->SelectedStateSwitch()->Value(), "off");
    // The first line gets no click of its own here; it turns off because it follows the shared
    // selection.
    second->Clicked()->Fire({}).Forget();
    EXPECT_EQ(first->SelectedStateSwitch()->Value(), "off");
    EXPECT_EQ(second->SelectedStateSwitch()->Value(), "on");
}

TEST_F(PreyScoreTest, PlayBadgeSoundPlaysTheBadgeEvent) {
    auto line = Line(Prey("fox", true));
    line->PlayBadgeSound();
    // The list must hold exactly one entry, and it must be the same event object as in the
    // settings.
    EXPECT_EQ(audio->played, (std::vector<Ref<Tarsk::Architecture::SO::AudioEvent>>{settings->badgeAchievedEvent}));
}

TEST_F(PreyScoreTest, StarCountsOutsideTheRowAreClampedWithAWarning) {
    EXPECT_EQ(StarStates(StarsViewModel(context, 3, 1)), (std::vector<std::string>{"active", "inactive", "inactive"}));
    // Checked before the out-of-range rows below, to show that a count within the row logs
    // nothing.
    EXPECT_TRUE(log.sink().Entries().empty());

    const std::vector<std::string> eleven(11, "active");
    // 12 active of 11 becomes 11 of 11, so the row keeps its length and only the active count is
    // cut.
    EXPECT_EQ(StarStates(StarsViewModel(context, 11, 12)), eleven);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "StarsViewModel: 12 active stars of 11 are shown as 11 of 11"));
    // A negative active count is raised to zero and a negative row length gives an empty row, so
    // neither reaches a loop or an allocation as a negative size.
    EXPECT_EQ(StarStates(StarsViewModel(context, 2, -1)), (std::vector<std::string>{"inactive", "inactive"}));
    EXPECT_TRUE(StarStates(StarsViewModel(context, -2, 1)).empty());

    // A backend line above the prey's maximum no longer fails the summary line.
    auto over = std::make_shared<PreyScoreModel>("fox", 7, 4, std::vector<BadgeType>{}, 0, 3, true, true);
    // Four stars of three pass through the whole line here and not just through the row, and come
    // out as three active ones.
    EXPECT_EQ(StarStates(*Line(over)->Stars()->Value()), (std::vector<std::string>{"active", "active", "active"}));
}

// A layout that shows every element of its adapter at once.
class AllElementsLayout : public ZEV::Layouts::DynamicLayout {
public:
    Engine::Rect GetRectForElement(int position) const override {
        return Engine::Rect(static_cast<float>(position) * 20, 0, 20, 20);
    }
    std::vector<ZEV::Layouts::DynamicLayoutCreatedElement> CreatedElements() const override { return {}; }
    std::vector<ZEV::Layouts::ElementRef> shown;

protected:
    void BeforeAdapterChanged() override {
        // The elements go back before the list is cleared, as the list holds the layout's own
        // record of what it took. This also lets the next adapter reuse them.
        for (const auto& element : shown) cache->Push(element);
        shown.clear();
    }
    void OnAdapterChanged() override {
        for (int i = 0; i < adapter->Count(); ++i) shown.push_back(cache->Pop(i));
    }
};

TEST_F(PreyScoreTest, StarsViewShowsOneStarViewPerEntryAndFollowsTheList) {
    auto root = SceneObject::CreateUI("stars");
    auto layout = SceneObject::CreateUI("layout", root->transform())->AddComponent<AllElementsLayout>();
    auto starObject = SceneObject::CreateUI("star");
    // The template stays inactive while its switch and view are wired up, and it is not itself
    // part of the shown row.
    starObject->SetActive(false);
    auto starSwitch = starObject->AddComponent<Tarsk::Views::StateSwitch::TarskStateSwitch>();
    starSwitch->data.states = ZEV::Base::SerializableList<std::string>({"inactive", "active"});
    starSwitch->data.isNewVersion = true;
    auto star = starObject->AddComponent<Tarsk::Views::StarView>();
    star->isActiveStateSwitch = starSwitch;
    auto view = root->AddComponent<Tarsk::Views::StarsView>();
    view->starTemplate = star;
    view->layout = layout;

    const auto shownStates = [&] {
        std::vector<std::string> states;
        for (const auto& element : layout->shown)
            states.push_back(element->GetComponent<Tarsk::Views::StarView>()->isActiveStateSwitch->CurrentState().value_or(
                "<none>"));
        return states;
    };
    auto stars = std::make_shared<StarsViewModel>(context, 3, 2);
    view->Setup(stars);
    Frames(1);
    EXPECT_EQ(shownStates(), (std::vector<std::string>{"active", "active", "inactive"}));
    EXPECT_EQ(view->CreateLayout()->Count(), 3);

    // The second list is longer and has fewer active stars. Elements reused from the first must
    // drop their old state: the second star was active and now has to be inactive.
    view->Setup(std::make_shared<StarsViewModel>(context, 5, 1));
    Frames(1);
    EXPECT_EQ(shownStates(), (std::vector<std::string>{"active", "inactive", "inactive", "inactive", "inactive"}));
}

} // namespace
