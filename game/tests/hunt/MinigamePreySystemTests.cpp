/*
 * Tests pre-warming and renting of prey for a minigame. Small JSON models name prey, their
 * location and their asset; pre-warming instantiates the matching ones, parks one template per
 * asset in a pool and returns the loaded copies. Rentals then come from the parked template
 * through the pool, without touching the asset store. Instance ids noted on each hand-out and the
 * store's counters show which objects were used and whether all loads were given back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/log/LogManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/WebRequestTestServer.h"
#include "game/content/ContentSystem.h"
#include "game/context/Pool.h"
#include "game/context/TemplateSystem.h"
#include "game/hunt/MinigamePreySystem.h"
#include "game/tests/ContextFixtures.h"

using namespace Engine;
using Tarsk::Systems::MinigamePreySystem;

namespace {

// The prey's controller, on a child of the prey.
class PreyController : public Behaviour {
public:
    ENGINE_DERIVED_FIELDS(PreyController, Behaviour)
};

// On the prey's root: records each instance the pool hands out.
class RentalRecorder : public Behaviour, public Tarsk::Utils::IPoolableComponent {
public:
    // Static because the pool creates the instances itself, so a test has no chance to pass each
    // one a target. It is null outside a test, and nothing is recorded then.
    static inline std::vector<int>* rented = nullptr;
    void OnPoolAwake(Tarsk::Utils::Pool&) override {
        if (rented) rented->push_back(sceneObject()->GetInstanceID());
    }
    ENGINE_DERIVED_FIELDS(RentalRecorder, Behaviour)
};

// The controller sits on a child, so renting by controller type has to search below the root, and
// a test must go up to the parent to release the prey.
Ref<SceneObject> PreyTemplate(const std::string& name) {
    auto root = SceneObject::Create(name);
    root->AddComponent<RentalRecorder>();
    SceneObject::Create("body", root->transform())->AddComponent<PreyController>();
    return root;
}

// Builds one JSON member. Id and asset name are separate so that two prey can share an asset. The
// values are inserted without escaping, so they must not contain quotes.
std::string Prey(const std::string& id, const std::string& asset, const std::string& location) {
    return "\"" + id + "\": {\"id\": \"" + id + "\", \"locationId\": \"" + location +
           "\", \"assetBundle\": {\"bundleName\": \"prey\", \"assetName\": \"" + asset + "\"}}";
}

class MinigamePreySystemTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RentalRecorder::rented = &rented;
        // Each name gets a factory that builds a new object per call. A prey whose asset is not in
        // this list cannot be instantiated.
        for (const char* name : {"deer", "boar", "wolf"})
            Engine::Assets::RegisterTemplate(name, [name] { return PreyTemplate(name); });
        // The returned handle is kept so that tear-down removes exactly this appender, which
        // writes into the fixture.
        errors = LogManager::AddAppender([this](const Logger& logger, LogLevel level, const std::string& message) {
            if (level == LogLevel::Error) logged.push_back(logger.name() + ": " + message);
        });
    }
    void TearDown() override {
        LogManager::RemoveAppender(errors);
        // Cleared because the vector it points to dies with the fixture.
        RentalRecorder::rented = nullptr;
        EngineTest::TearDown();
    }

    // Wraps the given members in one content model, with commas between them, and brings the
    // context up. Initialisation must finish before the content is loaded, and both tasks are
    // stepped until done so that a failure surfaces here.
    void Start(const std::vector<std::string>& prey) {
        std::string model = "{\"prey\": {";
        for (std::size_t i = 0; i < prey.size(); ++i) {
            if (i) model += ", ";
            model += prey[i];
        }
        model += "}}";
        context->addSystems = [this](Tarsk::Testing::TestContext& c) {
            c.Add<Tarsk::Systems::IContentSystem>(content);
            c.Add<Tarsk::Systems::TemplateSystem>(std::make_shared<Tarsk::Systems::TemplateSystem>());
            c.Add<Tarsk::Utils::Pool>(pool);
            c.Add<Tarsk::Systems::IMinigamePreySystem>(system);
        };
        context->Create(nullptr);
        Task<> init = context->Init();
        ASSERT_TRUE(Testing::StepUntil([&] { return init.IsCompleted(); }));
        init.Result();
        Task<> loading = content->LoadLocal(model);
        ASSERT_TRUE(Testing::StepUntil([&] { return loading.IsCompleted(); }));
        loading.Result();
    }
    // Returns the task finished but possibly faulted: a caller uses Result to rethrow an error or
    // IsFaulted to look at it.
    Task<> Prewarm(const std::string& location) {
        Task<> prewarm = system->PrewarmAllCurrentLocationPreys(location);
        EXPECT_TRUE(Testing::StepUntil([&] { return prewarm.IsCompleted(); }));
        Frames(1); // the loaded copies go at the end of the frame
        return prewarm;
    }

    std::shared_ptr<Tarsk::Testing::TestContext> context = std::make_shared<Tarsk::Testing::TestContext>();
    std::shared_ptr<Tarsk::Systems::ContentSystem> content = std::make_shared<Tarsk::Systems::ContentSystem>();
    std::shared_ptr<Tarsk::Utils::Pool> pool = std::make_shared<Tarsk::Utils::Pool>();
    std::shared_ptr<MinigamePreySystem> system = std::make_shared<MinigamePreySystem>();
    std::vector<int> rented;
    std::vector<std::string> logged;
    int errors = 0;
};

TEST_F(MinigamePreySystemTest, ALocationWithoutPreyClearsThePoolAndAddsNothing) {
    Start({Prey("deer", "deer", "forest")});
    // Parks an unrelated object in the pool, so that its destruction proves the pool was cleared
    // even though no prey matched.
    Ref<SceneObject> parked = pool->Rent(PreyTemplate("stray"));
    pool->ReleaseItem(parked);

    Prewarm("desert").Result();
    EXPECT_TRUE(system->PreyTemplates().empty());
    EXPECT_FALSE(parked) << "the pool's parked objects are destroyed";
    EXPECT_EQ(Engine::Assets::Stats("deer").loads, 0) << "nothing of another location is loaded";
}

TEST_F(MinigamePreySystemTest, PrewarmParksOneTemplatePerAssetAndLeavesNoLoadOutstanding) {
    // Deer and stag share one asset, and boar lives elsewhere, so three prey qualify but just two
    // templates should remain.
    Start({Prey("deer", "deer", "forest"), Prey("boar", "boar", "swamp"), Prey("stag", "deer", "forest"),
           Prey("wolf", "wolf", "forest")});
    Prewarm("forest").Result();

    const auto& templates = system->PreyTemplates();
    ASSERT_EQ(templates.size(), 2u) << "one entry for the two prey of one asset; none for another location";
    // The hand-outs are deer, stag and wolf in model order. Stag replaces deer's entry for the
    // shared asset, which is why index 1 is expected and not index 0.
    ASSERT_EQ(rented.size(), 3u);
    EXPECT_EQ(templates.at("deer")->GetInstanceID(), rented[1]) << "the later prey's instance";
    EXPECT_EQ(templates.at("wolf")->GetInstanceID(), rented[2]);
    EXPECT_FALSE(templates.at("deer")->activeSelf()) << "parked";
    EXPECT_EQ(Engine::Assets::Outstanding(), 0) << "every loaded copy went back through the template system";
    EXPECT_EQ(Engine::Assets::Stats("boar").instances, 0);
}

TEST_F(MinigamePreySystemTest, RentalsCopyTheTemplateAndReuseReleasedPrey) {
    Start({Prey("deer", "deer", "forest")});
    Prewarm("forest").Result();
    // The key is the asset's name, which here equals the prey's id.
    Ref<SceneObject> parkedTemplate = system->PreyTemplates().at("deer");

    Ref<PreyController> first = system->RentPrey<PreyController>("deer");
    Ref<PreyController> second = system->RentPrey<PreyController>("deer");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_NE(first->sceneObject()->transform()->parent()->sceneObject(), parkedTemplate)
        << "the parked template is never handed out";
    EXPECT_TRUE(first->sceneObject()->activeInHierarchy());

    // The whole prey is released by its root, not by the child with the controller. The next
    // rental then returns the same controller instead of making a third copy.
    pool->ReleaseItem(first->transform()->parent()->sceneObject());
    EXPECT_EQ(system->RentPrey<PreyController>("deer"), first);
    EXPECT_EQ(Engine::Assets::Stats("deer").instances, 1) << "renting loads nothing: only pre-warm instantiated";
    EXPECT_EQ(Engine::Assets::Stats("deer").loads, 0);
}

TEST_F(MinigamePreySystemTest, RentingAPreyThatWasNotPrewarmedLogsAndFails) {
    Start({Prey("deer", "deer", "forest")});
    Prewarm("forest").Result();
    // Boar has a registered template but was not pre-warmed. Renting does not fall back to loading
    // it; it logs the error and throws.
    EXPECT_THROW(system->RentPrey<PreyController>("boar"), KeyNotFoundException);
    EXPECT_EQ(logged, std::vector<std::string>{
                          "MinigamePreySystem: This prey boar was not added to the pooling system via prewarm()!"});

    // Clearing forgets the templates, so even the deer that could be rented before now throws.
    system->Clear();
    EXPECT_TRUE(system->PreyTemplates().empty());
    EXPECT_THROW(system->RentPrey<PreyController>("deer"), KeyNotFoundException);
}

TEST_F(MinigamePreySystemTest, AFailedInstantiationFailsPrewarmAtThatPrey) {
    // Ghost has no registered template and sits in the middle, so the prey before and after it
    // show where pre-warming stops.
    Start({Prey("deer", "deer", "forest"), Prey("ghost", "ghost", "forest"), Prey("wolf", "wolf", "forest")});
    Task<> prewarm = Prewarm("forest");
    EXPECT_TRUE(prewarm.IsFaulted());
    const auto& templates = system->PreyTemplates();
    EXPECT_EQ(templates.size(), 1u);
    EXPECT_TRUE(templates.count("deer")) << "the prey before it stay";
    EXPECT_EQ(Engine::Assets::Stats("wolf").instances, 0) << "the prey after it are not loaded";
    // The deer's loaded copy was still given back although a later prey failed.
    EXPECT_EQ(Engine::Assets::Outstanding(), 0);
}

} // namespace
