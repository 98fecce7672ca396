// Event navigation over the real window system (scripted windows "home" and "tasks" open, the lure
// album registered) with a fake lure system; the player has deer, common, level 2, equipped.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Debug.h"
#include "game/player/LureModel.h"
#include "metagame/screens/album/ZombieAlbumView.h"
#include "metagame/systems/ILureSystem.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/systems/events/EventSystemNavigation.h"
#include "metagame/tests/support/EventTestSupport.h"
#include "metagame/tests/support/MetagameSystemsTest.h"
#include "metagame/tests/support/screens/ScriptedLocations.h"

namespace Tarsk::Testing {
namespace {

using Strings = std::vector<std::string>;
using Systems::EventSystem;
namespace Events = Content::Model::Events;
namespace Tasks = Content::Model::Events::Tasks;
using Rarity = Content::Model::Animals::Rarity;

// Notes the ids it is asked to equip and answers questions from small tables that a test can fill.
// Equipping here leaves the player's model untouched.
class FakeLures : public Systems::System, public virtual Systems::ILureSystem {
public:
    std::set<std::string> equippable;
    // Read with at(), which throws std::out_of_range for an id without an entry, so a lure whose
    // content is asked for needs a rarity here.
    std::map<std::string, Rarity> rarities{{"deer", Rarity::COMMON}, {"boar", Rarity::RARE}, {"croc", Rarity::EPIC}};
    Strings equipped;

    void Load(std::shared_ptr<Model::IPlayerModel>) override {}
    Engine::Task<> Equip(std::string preyId) override {
        equipped.push_back(preyId);
        co_return;
    }
    Engine::Task<> Upgrade(std::string) override { co_return; }
    std::optional<std::string> EquippedLureId() const override { return std::nullopt; }
    bool CanEquip(const std::string& lureId) const override { return equippable.count(lureId) != 0; }
    PreyContent GetContentModel(const std::string& lureId) const override {
        auto prey = std::make_shared<Content::Model::Animals::PreyContentModel>();
        prey->rarity = rarities.at(lureId);
        return prey;
    }
    PreyContent GetContentModel(const Systems::ILureModel& lureModel) const override {
        return GetContentModel(lureModel.Id()->Value().value_or(""));
    }
    // RARE yields a boar lure and the other conditions yield null. The case "rare" expects the
    // album preselected on that boar, with nothing equipped even though boar is equippable.
    std::shared_ptr<Systems::ILureModel> GetLureByRarity(Tasks::RarityCondition rarity) const override {
        if (rarity != Tasks::RarityCondition::RARE) return nullptr;
        ::Lure record;
        record.set_prey_id("boar");
        return std::make_shared<Systems::LureModel>(record);
    }
    std::shared_ptr<Systems::ILureModel> GetLureByRarity(Rarity) const override { return nullptr; }
};

// The type is set independently of T, so a task can be built whose class does not fit its declared
// type, as "plain" is.
template <class T> std::shared_ptr<T> Content(const std::string& id, Tasks::EventTaskType type) {
    auto task = std::make_shared<T>();
    task->id = id;
    task->type = type;
    return task;
}

std::shared_ptr<Tasks::RoundResultTaskContentModel> RoundResult(const std::string& id, std::optional<std::string> lure,
                                                                Tasks::RarityCondition rarity) {
    auto task = Content<Tasks::RoundResultTaskContentModel>(id, Tasks::EventTaskType::ROUND_RESULT);
    task->lureId = std::move(lure);
    task->lureRarity = rarity;
    return task;
}

// For SECONDARY the star count changes the expected outcome: 3 opens the album without a
// preselection, 2 leads back. PRIMARY with 0 stars equips the boar.
std::shared_ptr<Tasks::PreyHuntTaskContentModel> Prey(const std::string& id, Tasks::PreyStatusCondition status,
                                                      int stars) {
    auto task = Content<Tasks::PreyHuntTaskContentModel>(id, Tasks::EventTaskType::PREY);
    task->lureId = "boar";
    task->preyStatus = status;
    task->preyStars = stars;
    return task;
}

// One tier "t1" of "spring" whose tasks are the cases below.
void AddNavigationContent(Content::Model::ContentModel& model) {
    using R = Tasks::RarityCondition;
    using S = Tasks::PreyStatusCondition;
    // The ids are what the cases navigate to. "k9" has to stay absent, since a test expects the
    // error for a task without content. "plain" is a bare EventTaskContentModel marked
    // ROUND_RESULT, which makes the cast to the round result class fail.
    std::vector<std::shared_ptr<const Tasks::EventTaskContentModel>> tasks{
        RoundResult("k1", "deer", R::ANY),
        RoundResult("equip", "boar", R::ANY),
        RoundResult("album", "croc", R::ANY),
        RoundResult("rare", std::nullopt, R::RARE),
        RoundResult("common", std::nullopt, R::COMMON),
        Prey("secondary3", S::SECONDARY, 3),
        Prey("secondary2", S::SECONDARY, 2),
        Prey("primary", S::PRIMARY, 0),
        Content<Tasks::CurrencyChangeTaskContentModel>("currency", Tasks::EventTaskType::CURRENCY_CHANGE),
        Content<Tasks::GetLureTaskContentModel>("get", Tasks::EventTaskType::GET_LURE),
        Content<Tasks::UpgradeLureTaskContentModel>("upgrade", Tasks::EventTaskType::UPGRADE_LURE),
        Content<Tasks::RandomTaskContentModel>("random", Tasks::EventTaskType::RANDOM_TASK),
        Content<Tasks::EventTaskContentModel>("plain", Tasks::EventTaskType::ROUND_RESULT),
    };
    Events::EventTierContentModel tier;
    tier.id = "t1";
    tier.tasks = std::move(tasks);
    Events::EventContentModel spring;
    spring.id = "spring";
    spring.tiers = std::vector<Events::EventTierContentModel>{tier};
    // Creates the map first, because dereferencing an empty optional is undefined. Events already
    // in the model are dropped by this.
    model.events.emplace();
    (*model.events)["spring"] = spring;
}

class EventNavigationTest : public MetagameSystemsTest {
protected:
    // The order matters: the content modifier and addSystems are in place before Start, and the
    // player's lure, the event and the windows follow after SignIn. The navigation pointer stays
    // null until addSystems has run.
    void SetUp() override {
        MetagameSystemsTest::SetUp();
        RegisterWindow<Views::ZombieAlbumView>("ui/album");
        content->AddContentModifier(&AddNavigationContent);
        lures->equippable = {"boar"};
        addSystems = [this](TestContext& c) {
            c.Add<IRewardSystem>(std::make_shared<FakeRewards>());
            c.Add<EventSystem>(events);
            c.Add<Systems::ILureSystem>(lures);
            c.Add<Systems::ILocationSystem>(locations);
            c.Add<Systems::ILockitSystem>(std::make_shared<RecordingLockit>());
            // Built on the fixture's own events and lures, so a lure it equips shows up in
            // lures->equipped.
            navigation = std::make_shared<Code::Metagame::Events::EventSystemNavigation>(events, players, lures);
            c.Add<Code::Metagame::Events::EventSystemNavigation>(navigation);
        };
        Start();
        SignIn();
        player->AddLure("deer", 1);
        player->ChangeLure("deer");
        player->GetLureModel("deer")->ChangeLevel(2);
        // The album opens on the location that holds its prey, with a card for each of its lures.
        locations->list = {std::make_shared<Model::LocationModel>("forest", 0, 0, 0, 0, 0, false)};
        // These two are the ids that the cases expect to find preselected in the album.
        for (const char* prey : {"croc", "boar"}) {
            ::Lure record;
            record.set_prey_id(prey);
            locations->lures["forest"].push_back(std::make_shared<Systems::LureModel>(record));
        }
        // The name and the instance number form the id "spring_7" that Navigate passes on.
        events->AddEvent(Info("spring", 7, 0, 100, 200, 0, {Tier("t1")}));
        Add<BareWindow>(Model("home"));
        // Added last so that it lies above "home"; going back from it then resumes "home".
        Add<BareWindow>(Model("tasks"));
        // Drops the entries written while the windows opened, so that the first Navigate reads
        // just its own.
        windowScript().Take();
        opened.clear();
    }

    struct Outcome {
        Strings equipped;
        bool back = false;
        // The album's preselection, "-" for none; empty when no album opened.
        Strings albums;
    };

    // Starts the navigation, gives it ten frames to play out, then reads three traces: the ids
    // equipped, a resume of "home", and the album models opened. The traces are emptied along the
    // way, so one call's result does not leak into the next.
    Outcome Navigate(const std::string& task) {
        lures->equipped.clear();
        navigation->GoToTaskTarget("spring_7", "t1", task);
        Frame(10);
        Outcome outcome;
        outcome.equipped = lures->equipped;
        for (const auto& entry : windowScript().Take())
            if (entry == "home.OnResume") outcome.back = true;
        for (const auto& album : OpenedModels<ViewModels::ZombieAlbumViewModel>())
            outcome.albums.push_back(album->ZombieId().value_or("-"));
        opened.clear();
        return outcome;
    }

    std::shared_ptr<EventSystem> events = std::make_shared<EventSystem>();
    std::shared_ptr<FakeLures> lures = std::make_shared<FakeLures>();
    std::shared_ptr<ScriptedLocations> locations = std::make_shared<ScriptedLocations>();
    std::shared_ptr<Code::Metagame::Events::EventSystemNavigation> navigation;
};

struct NavigationCase {
    const char* task;
    Strings equipped;
    bool back;
    Strings albums;
};

TEST_F(EventNavigationTest, EachTaskLeadsWhereItCanBeDone) {
    // In these cases either "home" is resumed or one album opens, not both, and a lure is equipped
    // only together with going back.
    const std::vector<NavigationCase> cases{
        {"k1", {}, true, {}},
        {"equip", {"boar"}, true, {}},
        {"album", {}, false, {"croc"}},
        {"rare", {}, false, {"boar"}},
        {"common", {}, true, {}},
        {"secondary3", {}, false, {"-"}},
        {"secondary2", {}, true, {}},
        {"primary", {"boar"}, true, {}},
        {"currency", {}, true, {}},
        {"get", {}, true, {}},
        {"upgrade", {}, false, {"-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        // Made anew for each case, so the comparison below sees one case's messages and an extra
        // Log entry fails it.
        Engine::ScopedLogCapture captured;
        const Outcome outcome = Navigate(c.task);
        EXPECT_EQ(outcome.equipped, c.equipped);
        EXPECT_EQ(outcome.back, c.back);
        EXPECT_EQ(outcome.albums, c.albums);
        EXPECT_EQ(captured.Messages(Engine::LogType::Log),
                  Strings{std::string("EventSystemNavigation.GoToTaskTarget: spring_7, t1, ") + c.task});
        EXPECT_TRUE(captured.Messages(Engine::LogType::Error).empty());
        // The next case starts from "tasks" above "home" again (the album took the place of "tasks").
        if (!c.back) {
            // An album still lies on "home" here and must close before "tasks" is added again. The
            // task is not awaited, so the frames let the closing finish.
            windows->BackToPreviousWindow(ViewModels::WindowLayer::Default).Forget();
            Frame(10);
        }
        Add<BareWindow>(Model("tasks"));
        // Closing the album can resume "home" as well. Left in the script, that entry would make
        // the next case report back as true.
        windowScript().Take();
        opened.clear();
    }
    // Counted once after the loop, so it covers the tasks started by the cases together.
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
}

TEST_F(EventNavigationTest, TasksThatCannotBeNavigatedAreLogged) {
    struct Case {
        const char* task;
        std::string error;
    };
    // The three errors come from different steps: a type without navigation, an id not found in
    // the tier, and a type that is supported but whose task object has the wrong class.
    const std::vector<Case> cases{
        {"random", "EventSystemNavigation.GoToTaskTarget: navigation to task type RANDOM_TASK is not implemented!"},
        {"k9", "EventSystemNavigation.GoToTaskTarget: there is no content model for task k9 in tier t1 in event "
               "spring_7"},
        {"plain", "EventSystemNavigation.GoToTaskTarget: navigation to task type ROUND_RESULT had an error Specified "
                  "cast is not valid.!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        Engine::ScopedLogCapture captured;
        Outcome outcome;
        // A failed navigation has to be logged, not thrown at the caller. The outcome is declared
        // outside the macro so that the checks below can read it.
        EXPECT_NO_THROW(outcome = Navigate(c.task));
        EXPECT_EQ(captured.Messages(Engine::LogType::Error), Strings{c.error});
        // Nothing moves in these cases, so the windows need no restoring between them, unlike in
        // the test above.
        EXPECT_FALSE(outcome.back);
        EXPECT_TRUE(outcome.albums.empty());
        EXPECT_TRUE(outcome.equipped.empty());
    }
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
}

} // namespace
} // namespace Tarsk::Testing
