// The hunt's ground under load, with heap allocations counted:
//   - the look update of one frame (Joypad controller, screen 1,920 wide, the rig and the brain);
//   - a channel assignment of 50 moving prey over 60 spots, 20 of them attack spots, with links, by
//     the channel system (a kept vector, sorted in place) and by the same walk over a std::multiset of
//     entries (the sorted-set form), answers checked equal before timing;
//   - a transparency change over a location scene of 200 objects.
// The ratios at the end compare them in the same run (medians with --benchmark_repetitions=5). The
// context, settings system and look action are the minigame tests' ground fixture.
#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/content/PreyContentModel.h"
#include "game/input/KTVRVirtualDevice.h"
#include "minigame/flow/MinigameSettings.h"
#include "minigame/flow/PreyModel.h"
#include "minigame/location/ChannelSystem.h"
#include "minigame/prey/BarrierController.h"
#include "minigame/location/LocationCameraController.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/prey/PreyController.h"
#include "minigame/shooting/InputSystem.h"
#include "minigame/shooting/PlayerController.h"
#include "minigame/tests/support/LocationFixture.h"

#include "bench/CountingAllocator.h"
#include "bench/MedianReporter.h"

using Bench::allocations;

namespace {

using namespace Tarsk;
using Content::Model::Animals::PreyTags;
using Controllers::ChannelController;
using Controllers::PreyController;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

using Minigame::Testing::Await;
using Minigame::Testing::GroundContext;

// The stick value is fed in once and one frame is stepped. The timed loop then calls only
// UpdateLook, so the figure holds the look work without the cost of a frame step.
void BM_LookUpdate(benchmark::State& state) {
    Engine::Application::ResetForTests();
    Utils::KTVRVirtualDevice::Initialize();
    Engine::Screen::SetResolution(1920, 1080);
    Project::Settings::InputSettings inputSettings;
    inputSettings.lookAroundAction = {Minigame::Testing::LookAsset(), "Hunt/Look"};
    auto minigame = Engine::Object::Create<Project::Settings::MinigameSettings>();
    minigame->input = inputSettings;

    auto rig = SceneObject::Create("Rig")->AddComponent<Controllers::PlayerController>();
    auto cameraObject = SceneObject::Create("Camera", rig->transform());
    auto camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetFocalLength(30);
    auto cameraController = cameraObject->AddComponent<Controllers::LocationCameraController>();
    cameraController->camera = camera;
    cameraObject->AddComponent<Engine::CameraBrain>()->SetUpdateMethod(Engine::CameraBrainUpdateMethod::Manual);
    SceneObject::Create("VCam", rig->transform())->AddComponent<Engine::VirtualCamera>();

    // Filled in by the addSystems callback, so it is empty until the context has been set up. The
    // callback captures by reference, so these locals must stay alive while the context may call
    // it.
    std::shared_ptr<Systems::InputSystem> input;
    auto context = std::make_shared<GroundContext>();
    context->addSystems = [&](GroundContext& c) {
        c.Add<Systems::ISettingsSystem>(std::make_shared<Minigame::Testing::FakeSettingsSystem>(Model::ControllerType::Joypad));
        auto location = c.Add<Systems::LocationSystem>(std::make_shared<Systems::LocationSystem>(minigame));
        location->CameraController = cameraController;
        c.Add<Controllers::PlayerController>(rig.Lock());
        input = c.Add<Systems::InputSystem>(std::make_shared<Systems::InputSystem>(inputSettings));
    };
    context->Create(nullptr);
    Engine::Task<> init = context->Init();
    Await(init);
    input->StartAiming();
    // The value is queued first and the frame step after it lets the input system take it in;
    // swapping the two would leave the warm-up and the timed loop without this stick movement.
    Engine::InputSystem::QueueControlEvent(*input->Device()->Look(), Vector2(3, 1));
    Engine::Application::Step(1.0f / 60);
    for (int i = 0; i < 100; ++i) input->UpdateLook(); // warm

    // Read after the warm-up, so that buffers grown on the first calls are not charged to the
    // timed ones.
    const std::size_t before = allocations;
    for (auto _ : state) {
        input->UpdateLook();
        benchmark::DoNotOptimize(Systems::InputSystem::Input);
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
    context.reset();
    Engine::Application::ResetForTests();
}
BENCHMARK(BM_LookUpdate)->Unit(benchmark::kNanosecond);

// 60 spots (20 attack spots) in a 40-unit square, every fourth linked to the next; 50 prey of mixed
// tags that move a little before every assignment.
struct ChannelScene {
    // The fixed seed and the fixed order of draws give every scene the same spots, prey and steps
    // at the start. Adding or reordering a draw changes the whole layout for both assignment
    // benchmarks.
    ChannelScene() {
        Engine::Application::ResetForTests();
        Engine::Random random(11);
        const PreyTags kinds[] = {PreyTags::ANIMAL | PreyTags::BIG, PreyTags::ANIMAL | PreyTags::SMALL,
                                  PreyTags::MUTANT | PreyTags::BIG, PreyTags::ANIMAL};
        for (int i = 0; i < 60; ++i) {
            auto object = SceneObject::Create("Spot");
            object->transform()->SetPosition({random.Range(-20.0f, 20.0f), 0, random.Range(-20.0f, 20.0f)});
            auto spot = object->AddComponent<ChannelController>();
            // A spot matches a prey when they share a tag bit. Adding ANIMAL opens every spot to
            // the animal prey, while the MUTANT | BIG prey can only match spots that carry one of
            // those two tags.
            spot->tags = kinds[i % 4] | PreyTags::ANIMAL;
            spot->isAttackSpot = i < 20;
            spots.push_back(spot);
        }
        // Runs for i = 0, 4, ... 56, which makes 15 links, each from an ANIMAL | BIG spot to the
        // ANIMAL | SMALL one after it. Both ends fall on the same side of the attack-spot limit:
        // 16 and 17 are attack spots, 20 and 21 are not.
        for (int i = 0; i + 1 < 60; i += 4) spots[i]->links.push_back({PreyTags::BIG, PreyTags::SMALL, spots[i + 1]});
        auto blackboard = std::make_shared<Model::PreyBlackboard>();
        for (int i = 0; i < 50; ++i) {
            auto object = SceneObject::Create("Prey");
            object->transform()->SetPosition({random.Range(-30.0f, 30.0f), 0, random.Range(-30.0f, 30.0f)});
            auto prey = object->AddComponent<PreyController>();
            auto content = std::make_shared<Content::Model::Animals::PreyContentModel>();
            content->id = "p";
            content->tags = kinds[i % 4];
            prey->SetModel(std::make_shared<Model::PreyModel>(i, content, 100, 10, 1, false, blackboard));
            preys.push_back(prey);
            steps.push_back({random.Range(-0.2f, 0.2f), 0, random.Range(-0.2f, 0.2f)});
        }
        // The system gets the same list, in the same order, that AssignWithSet reads directly, so
        // both forms choose among the same spots.
        system.Load(spots);
    }
    // Lets go of the prey and spots before the engine they belong to is reset.
    ~ChannelScene() {
        preys.clear();
        spots.clear();
        Engine::Application::ResetForTests();
    }
    void MovePrey() {
        for (std::size_t i = 0; i < preys.size(); ++i) {
            auto t = preys[i]->transform();
            Vector3 p = t->position() + steps[i];
            // The whole step is reversed, not just the axis that crossed. A prey at x = 29.9 with
            // a step of 0.2 is placed at 30.1 and goes back to 29.9 next time, so it overshoots
            // the square by one step at most.
            if (p.x < -30 || p.x > 30 || p.z < -30 || p.z > 30) steps[i] = steps[i] * -1;
            t->SetPosition(p);
        }
    }

    // The same three steps over a sorted multiset whose comparer knows only attack spots and distance
    // (equal entries keep their insertion order).
    struct SetComparer {
        bool operator()(const Systems::ChannelSystem::ChannelEntry& a, const Systems::ChannelSystem::ChannelEntry& b) const {
            // Attack spots come first whatever the distance: one 12 units away sorts before an
            // ordinary spot 2 units away. Distance decides only between two spots of the same
            // sort.
            if (a.channel->IsAttackSpot() != b.channel->IsAttackSpot()) return a.channel->IsAttackSpot();
            return a.distance < b.distance;
        }
    };
    // A greedy assignment: free the held spots, gather every matching pair of prey and spot, then
    // walk the pairs from best to worst. It writes to the same prey models as the system does, so
    // Held can read either result.
    void AssignWithSet() {
        std::multiset<Systems::ChannelSystem::ChannelEntry, SetComparer> results;
        int notDead = 0;
        // The spots are freed but the models' Channel is not cleared here, which lets the walk
        // below tell a prey that keeps its spot from one that changes.
        for (const auto& prey : preys)
            if (const auto& channel = prey->Model()->Channel()) channel->Free();
        for (std::size_t i = 0; i < preys.size(); ++i) {
            const auto& prey = preys[i];
            if (prey->Model()->IsDead() || prey->LocomotionType() == Model::LocomotionType::Static) continue;
            ++notDead;
            int tags = static_cast<int>(prey->Model()->Content()->tags);
            Vector3 position = prey->Position();
            // One shared bit is enough. If each tag is its own bit and no prey is skipped, the 38
            // animal prey match 60 spots and the 12 mutants match 30, giving 2,640 entries, each
            // with its own node in the multiset.
            for (const auto& channel : spots)
                if ((static_cast<int>(channel->Tags()) & tags) != 0)
                    results.insert({Vector3::Distance(position, channel->Position()), prey, channel,
                                    static_cast<std::int32_t>(i), 0});
        }
        // A prey has an entry for each spot it matches, so once it is placed its later, worse
        // entries must be passed over.
        std::set<int> served;
        int count = 0;
        for (const auto& entry : results) {
            // Stops once every prey that takes part has a spot; the remaining entries could change
            // nothing.
            if (count >= notDead) break;
            if (served.count(entry.preyIndex)) continue;
            auto& model = *entry.prey->Model();
            auto tags = model.Content()->tags;
            // Availability depends on the Occupy calls made earlier in this walk, so the entries
            // must be handled strictly in sorted order.
            if (!entry.channel->IsAvailable(tags)) continue;
            if (model.Channel() != entry.channel) {
                model.SetChannel(entry.channel);
                model.SetChannelChanged(true);
            }
            // Needed for a prey that keeps its spot too, because the first step freed that spot.
            entry.channel->Occupy(tags);
            served.insert(entry.preyIndex);
            ++count;
        }
    }
    // Holders in prey order, as plain pointers. They can be compared only between calls on the
    // same scene.
    std::vector<ChannelController*> Held() const {
        std::vector<ChannelController*> held;
        for (const auto& prey : preys) held.push_back(prey->Model()->Channel().get());
        return held;
    }

    Systems::ChannelSystem system;
    std::vector<Ref<ChannelController>> spots;
    std::vector<Ref<PreyController>> preys;
    // steps[i] belongs to preys[i]; the two lists must grow together.
    std::vector<Vector3> steps;
};

// Counts rounds, not prey: one differing prey or fifty both add 1, so the result lies between 0
// and 20. The prey move once per round, so both forms work from the same positions.
int Mismatches() {
    ChannelScene scene;
    int mismatches = 0;
    for (int round = 0; round < 20; ++round) {
        scene.MovePrey();
        scene.system.Assign(scene.preys);
        // Copied now, because AssignWithSet overwrites the channels in the same models.
        auto bySystem = scene.Held();
        scene.AssignWithSet();
        if (scene.Held() != bySystem) ++mismatches;
    }
    return mismatches;
}

void BM_ChannelAssign(benchmark::State& state) {
    // Must finish before the scene below is built. ChannelScene resets the engine when it is made
    // and when it is destroyed, so two of them cannot be alive together.
    state.counters["mismatches"] = Mismatches();
    ChannelScene scene;
    // Warm: the prey wander until every spot's lock list has held what it will hold.
    for (int i = 0; i < 300; ++i) {
        scene.MovePrey();
        scene.system.Assign(scene.preys);
    }
    std::size_t allocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.MovePrey();
        state.ResumeTiming();
        // Read after the move, so that only what Assign itself allocates is counted.
        const std::size_t before = allocations;
        scene.system.Assign(scene.preys);
        allocated += allocations - before;
    }
    state.counters["allocs/call"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ChannelAssign)->Unit(benchmark::kMicrosecond);

void BM_ChannelAssignMultiset(benchmark::State& state) {
    ChannelScene scene;
    // A short warm-up is enough for the set, which is built afresh on every call and keeps no
    // capacity from one to the next.
    for (int i = 0; i < 10; ++i) scene.AssignWithSet();
    for (auto _ : state) {
        state.PauseTiming();
        scene.MovePrey();
        state.ResumeTiming();
        scene.AssignWithSet();
    }
}
BENCHMARK(BM_ChannelAssignMultiset)->Unit(benchmark::kMicrosecond);

// 200 objects under 10 roots, every tenth with a camera and every fifth with a light, a few inactive.
void BM_TransparencyChange(benchmark::State& state) {
    Engine::Application::ResetForTests();
    // Only registers the builder under a name; the objects are made when the location loads. The
    // name must match the one in the record's asset bundle entry below.
    Engine::SceneManager::AddBuildScene("bench_location", [] {
        auto barrier = SceneObject::Create("Barrier");
        barrier->SetTag("Barrier");
        barrier->AddComponent<Controllers::BarrierController>();
        for (int r = 0; r < 10; ++r) {
            auto root = SceneObject::Create("Root");
            // Starts at 1 because the root is the first of its 20 objects. Under each root, item
            // 10 has the camera, items 5, 10 and 15 have lights, and item 15 is also inactive.
            for (int i = 1; i < 20; ++i) {
                auto object = SceneObject::Create("Item", root->transform());
                if (i % 10 == 0) object->AddComponent<Engine::Camera>();
                if (i % 5 == 0) object->AddComponent<Engine::Light>();
                if (i == 15) object->SetActive(false);
            }
        }
    });
    auto settings = Engine::Object::Create<Project::Settings::MinigameSettings>();
    std::shared_ptr<Systems::LocationSystem> location;
    auto context = std::make_shared<GroundContext>();
    context->addSystems = [&](GroundContext& c) {
        location = c.Add<Systems::LocationSystem>(std::make_shared<Systems::LocationSystem>(settings));
    };
    context->Create(nullptr);
    Engine::Task<> init = context->Init();
    Await(init);
    Systems::LocationSystem::LocationContentModel record;
    record.id = "bench";
    record.assetBundle = Content::Model::AssetBundleEntry("bundle", "bench_location");
    Engine::Task<> load = location->LoadLocation(record);
    Await(load);
    // Without this check a failed load would be timed as a very fast change. SkipWithError does
    // not leave the function, hence the return.
    if (!load.IsCompleted() || load.IsFaulted()) {
        state.SkipWithError("the location did not load");
        return;
    }
    for (int i = 0; i < 100; ++i) location->OnUxTransparencyChanged(i % 2 == 1); // warm, ends see-through
    // The warm-up ended on true, so starting with false makes the first timed call a real change,
    // and flipping the value after each call keeps it so.
    bool transparent = false;
    std::size_t allocated = 0;
    for (auto _ : state) {
        const std::size_t before = allocations;
        location->OnUxTransparencyChanged(transparent);
        allocated += allocations - before;
        transparent = !transparent;
    }
    state.counters["allocs/change"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    context.reset();
    Engine::Application::ResetForTests();
}
BENCHMARK(BM_TransparencyChange)->Unit(benchmark::kNanosecond);

class RatioReporter : public MedianReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto t = [&](const char* name) { return Time(name); };
        // The check guards the division when this run has no time for the benchmark, for instance
        // because a filter left it out.
        if (double vec = t("BM_ChannelAssign"); vec > 0)
            std::cout << "channel assignment, multiset / kept vector: " << t("BM_ChannelAssignMultiset") / vec
                      << " (at least 1)\n";
        // A frame at 60 Hz lasts about 16,666,667 ns, so a look update of 1,000 ns would print
        // about 16,667: how many updates would fit in one frame.
        if (double look = t("BM_LookUpdate"); look > 0)
            std::cout << "look update, 60 Hz frame / one update: " << (1e9 / 60) / look << "\n";
    }

};

} // namespace

// Written out rather than using BENCHMARK_MAIN so that the run can be given the reporter that
// prints the ratios.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
