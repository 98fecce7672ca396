// The hunt's patrol paths: selection, shuffle, taking, and following a path object.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "minigame/flow/HuntRandom.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/location/PathFollower.h"
#include "minigame/location/PathObject.h"
#include "minigame/location/PathSystem.h"
#include "minigame/shooting/IShootingSystem.h"
#include "minigame/tests/support/LocationFixture.h"

namespace Tarsk::Minigame::Testing {
namespace {

namespace Paths = Assets::Tarsk::Content::Model;
using Content::Model::Animals::PreyTags;
using Content::Model::Weapons::WeaponType;
using Controllers::PathFollower;
using Controllers::PathObject;
using Engine::Vector3;

// The weapon in hand and nothing else.
class FakeShootingSystem : public Systems::IShootingSystem {
public:
    std::shared_ptr<Model::WeaponModel> weapon;
    // A name before :: is looked up only among namespaces, types and templates, so
    // Model::WeaponModel still finds the namespace although this method is called Model.
    std::shared_ptr<Model::WeaponModel> Model() const override { return weapon; }
    Engine::Ref<Controllers::WeaponController> Controller() const override { return {}; }
    bool IsFireOn() const override { return false; }
    Engine::Task<> Change(std::shared_ptr<Model::WeaponModel> model) override {
        // Swaps the weapon without suspending; the co_return below is what makes the body a
        // coroutine that yields a task.
        weapon = std::move(model);
        co_return;
    }
    void FireOn() override {}
    void FireOff() override {}
    bool SingleShootWithRateOfFire() override { return false; }
    Engine::Vector3 GetRaycastPosition() override { return {}; }
};

// Builds a path record that passes the fixture's filter when given the location "forest" and a
// ballistic weapon type, so each test needs to spell out only what it varies.
std::shared_ptr<const Paths::PathContentModel> Record(std::string id, std::string location, WeaponType weapon,
                                                      PreyTags tags = PreyTags::BIG, bool active = true) {
    auto r = std::make_shared<Paths::PathContentModel>();
    r->id = std::move(id);
    r->locationId = std::move(location);
    r->weaponType = weapon;
    r->tags = tags;
    r->active = active;
    return r;
}

// Runs a real PathSystem in a small context with a seeded random source, the current location
// "forest" and a ballistic weapon in hand. These are the values Generate filters by.
class PathSystemTest : public Engine::Testing::EngineTest {
protected:
    std::shared_ptr<GroundContext> context;
    std::shared_ptr<Systems::PathSystem> paths;
    std::shared_ptr<Systems::HuntRandom> random;

    void SetUp() override {
        EngineTest::SetUp();
        auto content = std::make_shared<Content::Model::Weapons::WeaponContentModel>();
        content->id = "rifle";
        content->type = WeaponType::Ballistic;
        auto shooting = std::make_shared<FakeShootingSystem>();
        shooting->weapon = std::make_shared<Model::WeaponModel>(content);
        auto location = std::make_shared<Systems::LocationSystem>(
            Engine::Object::Create<Project::Settings::MinigameSettings>());
        Systems::LocationSystem::LocationContentModel current;
        current.id = "forest";
        location->Current = current;
        context = std::make_shared<GroundContext>();
        // Captures locals of SetUp by reference, so it may run only while SetUp does. It also
        // fills the random and paths fields, which are null until then. The path system is added
        // last, after the three systems set up for it.
        context->addSystems = [&](GroundContext& c) {
            random = c.Add<Systems::HuntRandom>(std::make_shared<Systems::HuntRandom>(7));
            c.Add<Systems::LocationSystem>(location);
            c.Add<Systems::IShootingSystem>(shooting);
            paths = c.Add<Systems::PathSystem>(std::make_shared<Systems::PathSystem>());
        };
        context->Create(nullptr);
        Engine::Task<> init = context->Init();
        Await(init);
        init.Result();
    }

    // Lists the path ids in their current, shuffled order. The id is optional and dereferenced
    // unchecked, so each record needs one.
    std::vector<std::string> Order() const {
        std::vector<std::string> ids;
        for (const auto& p : paths->Paths()) ids.push_back(*p->Content()->id);
        return ids;
    }
};

TEST_F(PathSystemTest, GenerateKeepsThisLocationsActivePathsForTheWeaponInHand) {
    // Each rejected record fails on one field only: location, weapon type or active flag.
    // "several" carries two weapon flags and is kept, so one shared flag is enough and equality is
    // not required.
    paths->Generate({Record("kept", "forest", WeaponType::Ballistic), Record("elsewhere", "swamp", WeaponType::Ballistic),
                     Record("other weapon", "forest", WeaponType::Impact),
                     Record("inactive", "forest", WeaponType::Ballistic, PreyTags::BIG, false),
                     Record("several", "forest", WeaponType::Impact | WeaponType::Ballistic)});
    auto ids = Order();
    // Compared as sets because Generate also shuffles the paths.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), (std::set<std::string>{"kept", "several"}));
    for (const auto& p : paths->Paths()) EXPECT_FALSE(p->IsOccupied());
}

TEST_F(PathSystemTest, ShuffleReplaysFromTheSeedAndReachesEveryOrder) {
    std::vector<std::shared_ptr<const Paths::PathContentModel>> records;
    for (int i = 0; i < 8; ++i) records.push_back(Record("p" + std::to_string(i), "forest", WeaponType::Ballistic));
    random->Reseed(42);
    paths->Generate(records);
    auto first = Order();
    // The first shuffle has advanced the generator, so the same order comes back only after
    // seeding it again.
    random->Reseed(42);
    paths->Generate(records);
    EXPECT_EQ(Order(), first);

    std::set<std::string> leaders;
    // Eight paths have 40320 orders, too many to visit, so only the leading path is checked. An
    // even shuffle puts each in front about 25 times in 200 seeds, and the fixed seeds make the
    // outcome repeatable.
    for (int seed = 0; seed < 200; ++seed) {
        random->Reseed(seed);
        paths->Generate(records);
        leaders.insert(Order().front());
    }
    EXPECT_EQ(leaders.size(), 8u);
}

TEST_F(PathSystemTest, TakeHandsOutEachPathOnce) {
    random->Reseed(1);
    paths->Generate({Record("big1", "forest", WeaponType::Ballistic, PreyTags::BIG),
                     Record("small", "forest", WeaponType::Ballistic, PreyTags::SMALL),
                     Record("big2", "forest", WeaponType::Ballistic, PreyTags::BIG | PreyTags::ANIMAL)});
    // The expected order is read from the shuffled list rather than written down, since Take must
    // follow that list. "big2" also has the ANIMAL flag and still counts as BIG.
    std::vector<std::string> bigOrder;
    for (const auto& p : paths->Paths())
        if (static_cast<int>(p->Tags()) & static_cast<int>(PreyTags::BIG)) bigOrder.push_back(*p->Content()->id);
    auto a = paths->Take(PreyTags::BIG);
    auto b = paths->Take(PreyTags::BIG);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a->Content()->id, bigOrder[0]);
    EXPECT_EQ(*b->Content()->id, bigOrder[1]);
    // Both big paths are taken now; the small one is still free but must not be given out in their
    // place.
    EXPECT_EQ(paths->Take(PreyTags::BIG), nullptr);
    int occupied = 0;
    for (const auto& p : paths->Paths()) occupied += p->IsOccupied();
    EXPECT_EQ(occupied, 2);
    auto s = paths->Take(PreyTags::SMALL);
    ASSERT_TRUE(s);
    EXPECT_EQ(*s->Content()->id, "small");
    // Freeing the first path makes it the only big one available, so the next Take has to return
    // that same object.
    paths->Free(*a);
    EXPECT_EQ(paths->Take(PreyTags::BIG), a);
}

// A straight open path of `count` points along x, 1 apart, or a closed square loop of 9 points.
std::shared_ptr<Paths::PathContentModel> Geometry(int count, bool closed, Vector3 root = {}) {
    auto r = std::make_shared<Paths::PathContentModel>();
    r->id = "geometry";
    r->isClosed = closed;
    r->controlMode = Paths::PathControlMode::Free;
    r->rootPosition = Paths::Vector3ContentModel{root.x, root.y, root.z};
    // The list is optional, so it has to be created before points can be pushed.
    r->points.emplace();
    if (!closed) {
        for (int i = 0; i < count; ++i)
            r->points->push_back({Paths::PossibleStateMask::Walk, Paths::Vector3ContentModel{float(i), 0, 0}});
    } else {
        // Anchors at (0,0), (6,0), (3,6) with control points a third of the way along each side.
        Vector3 a[3] = {{0, 0, 0}, {6, 0, 0}, {3, 0, 6}};
        // Each of the three sides adds its start anchor and two control points, 9 points in all,
        // and count is not used. The modulo leads the last side back to the first anchor. The
        // first side, for example, gives x = 0, 2 and 4.
        for (int s = 0; s < 3; ++s) {
            Vector3 from = a[s], to = a[(s + 1) % 3];
            for (Vector3 p : {from, from + (to - from) / 3, from + (to - from) * (2.0f / 3)})
                r->points->push_back({Paths::PossibleStateMask::Walk, Paths::Vector3ContentModel{p.x, p.y, p.z}});
        }
    }
    return r;
}

class FollowerTest : public Engine::Testing::EngineTest {
protected:
    Engine::Ref<PathFollower> follower;
    std::vector<int> reported;

    void Follow(const Engine::Ref<Engine::BezierPath>& path) {
        // The follower is created and subscribed once, then reused for later paths, so its
        // distance and the reports collected so far carry over. Resetting the field to null gives
        // a fresh one.
        if (!follower) {
            follower = Engine::SceneObject::Create("Prey")->AddComponent<PathFollower>();
            follower->pointReached += [this](Engine::PathPoint p) { reported.push_back(p.stateMask); };
        }
        follower->Setup(path);
    }
    // Indices reported while walking the whole path once in small steps.
    std::vector<int> Walk(const Engine::BezierPath& path, int steps) {
        std::vector<int> indices;
        int before = static_cast<int>(reported.size());
        for (int i = 0; i < steps; ++i) {
            // Read before the move, because the move that reports a point may also advance the
            // index.
            int index = follower->CurrentDistanceIndex();
            // One lap takes about 150 steps. The 190 steps on the closed path make 1.27 laps, just
            // short of the second anchor's next turn at about 1.31; the 340 steps on the open path
            // make 2.27.
            follower->Move(follower->MaxDistance / 150, 0);
            if (static_cast<int>(reported.size()) > before) {
                indices.push_back(index);
                before = static_cast<int>(reported.size());
            }
        }
        (void)path;
        return indices;
    }
};

TEST_F(FollowerTest, ReportsAnchorsThenWrapsToTheFirst) {
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed 9 points" : "open 7 points");
        // Makes Follow create a new follower at distance zero, so the second round does not start
        // where the first one ended.
        follower = nullptr;
        reported.clear();
        auto path = PathObject::Create(*Geometry(7, closed));
        Follow(path);
        // The open path's last anchor lies at its end, so it is reported at the first wrap and the
        // first point at the next one; the closed path reaches 6 before the end.
        EXPECT_EQ(Walk(*path, closed ? 190 : 340), (std::vector<int>{0, 3, 6, 0}));
    }
}

TEST_F(FollowerTest, LongStepWrapsReportingOnePointAndReuseKeepsTheDistance) {
    auto path = PathObject::Create(*Geometry(7, false));
    Follow(path);
    follower->Move(0.5f, 0);
    ASSERT_EQ(reported.size(), 1u); // point 0
    float length = follower->MaxDistance;
    // Two and a half laps in one step still add a single report, and the distance is wrapped back
    // into the path. With a length of 6, 0.5 + 15 = 15.5 becomes 3.5.
    follower->Move(length * 2.5f, 0);
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_GE(follower->Distance, 0);
    EXPECT_LT(follower->Distance, length);

    // The old distance lies beyond the end of the shorter path and is wrapped rather than reset:
    // with lengths 6 and 3, 5.4 becomes 2.4.
    follower->Distance = length * 0.9f;
    auto shorter = PathObject::Create(*Geometry(4, false));
    Follow(shorter);
    EXPECT_NEAR(follower->Distance, std::fmod(length * 0.9f, follower->MaxDistance), 1e-4);
}

TEST_F(FollowerTest, WithoutPathNothingMovesAndFlyingPreyAreRaised) {
    // Created directly instead of through Follow, which would give it a path at once.
    follower = Engine::SceneObject::Create("Prey")->AddComponent<PathFollower>();
    follower->transform()->SetPosition({5, 5, 5});
    follower->Move(1, 0);
    EXPECT_EQ(follower->transform()->position(), Vector3(5, 5, 5));
    EXPECT_EQ(follower->Distance, 0);

    auto path = PathObject::Create(*Geometry(7, false, {0, 0, 10}));
    follower->Setup(path);
    // The second argument raises the follower above the path: y ends at 1.5 over a root at height
    // 0, while z = 10 comes from the root position.
    follower->Move(2, 1.5f);
    Vector3 p = follower->transform()->position();
    EXPECT_NEAR(p.y, 1.5f, 1e-3);
    EXPECT_NEAR(p.z, 10, 1e-3);
}

TEST_F(FollowerTest, PathObjectStandsAtItsRootAndAnswersInWorldSpace) {
    auto path = PathObject::Create(*Geometry(7, false, {10, 2, -3}));
    EXPECT_EQ(path->transform()->position(), Vector3(10, 2, -3));
    EXPECT_EQ(path->NumPoints(), 7);
    Vector3 start = PathObject::PointAtDistance(*path, 0);
    EXPECT_NEAR(Vector3::Distance(start, {10, 2, -3}), 0, 1e-3);
    // The points are stored relative to the root, so world x = 13 lies 3 along a path that starts
    // at x = 10. The wider tolerance allows for an approximate search.
    EXPECT_NEAR(PathObject::ClosestDistance(*path, {13, 2, -3}), 3, 0.05);
}

} // namespace
} // namespace Tarsk::Minigame::Testing
