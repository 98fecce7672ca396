/*
 * Checks how contexts store and find systems: by exact key in the own table first, then in nested
 * contexts, and not upwards unless AddFromParent copied an entry. Also covered are look-ups
 * through a wrapper, refusal of cycles, scene components registered by LoadScene, and the signal
 * locator. A look-up keeps one object per key, while membership, which decides who gets life-cycle
 * calls, keeps all objects added until their key is removed. The last test measures the
 * allocations of the update pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "engine/tests/ExceptionMessage.h"
#include "game/context/ContextWrapper.h"
#include "game/context/SignalLocator.h"
#include "game/context/UxTransparencyChangedSignal.h"
#include "game/tests/AllocationCounterUse.h"
#include "game/tests/ContextFixtures.h"
#include "mvvm/tests/RecordingCommand.h"

using namespace Tarsk;
using namespace Tarsk::Testing;
using Engine::Testing::MessageOf;
using SystemState = Systems::System::SystemState;

namespace {

// One interface per level of nesting, each implemented by a single class, so a successful look-up
// shows which context answered.
class IParentOnly : public virtual Systems::ISystem {};
class IChildOnly : public virtual Systems::ISystem {};
class IDeep : public virtual Systems::ISystem {};
struct ParentOnly : IParentOnly {};
struct ChildOnly : IChildOnly {};
struct Deep : IDeep {};

class ContextRegistryTest : public Engine::Testing::EngineTest {
protected:
    std::shared_ptr<ScriptedSystem> System(const std::string& name) {
        return std::make_shared<ScriptedSystem>(name, trace);
    }
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    std::shared_ptr<TestContext> context = std::make_shared<TestContext>();
};

TEST_F(ContextRegistryTest, ASecondObjectUnderOneKeyReplacesTheLookUpAndBothStayMembers) {
    auto first = System("first");
    auto second = System("second");
    // The order matters: the later add takes over the key, yet first is still initialised and
    // knows its context.
    context->Add<IService>(first);
    context->Add<IService>(second);
    context->Create(nullptr);
    context->Init().Result();

    EXPECT_EQ(context->Get<IService>(), std::static_pointer_cast<IService>(second));
    EXPECT_EQ(context->Get(typeid(IService)), std::static_pointer_cast<Systems::ISystem>(second));
    EXPECT_EQ(*trace, (Trace{"first.Init", "first.Initialized", "second.Init", "second.Initialized"}));
    EXPECT_EQ(context->Keys(), (std::vector<std::type_index>{typeid(IService)}));
    EXPECT_EQ(first->Context(), std::static_pointer_cast<IContext>(context));
}

TEST_F(ContextRegistryTest, KeysAreExactTypesInRegistrationOrderAndRemoveEndsMembership) {
    auto b = System("b");
    context->Add<IService>(System("a"));
    context->Add<IOtherService>(b);
    context->Add<IService>(System("c"));
    // Adding c under IService again does not move the key: it keeps the place it got from a.
    EXPECT_EQ(context->Keys(), (std::vector<std::type_index>{typeid(IService), typeid(IOtherService)}));
    EXPECT_EQ(context->Get<ScriptedSystem>(), nullptr) << "not under its class";

    context->Remove(typeid(IOtherService));
    EXPECT_EQ(context->Keys(), (std::vector<std::type_index>{typeid(IService)}));
    EXPECT_EQ(context->Get<IOtherService>(), nullptr);
    context->Create(nullptr);
    // c took over the key from a, but both get the call. b was removed before Create and so is not
    // touched.
    context->Resume();
    EXPECT_EQ(*trace, (Trace{"a.Resume", "c.Resume"}));
    EXPECT_EQ(b->State(), SystemState::Created);
}

TEST_F(ContextRegistryTest, NestedContextsAnswerTheParentButOnlyCopiesReachTheChild) {
    auto child = std::make_shared<TestContext>();
    auto copying = std::make_shared<TestContext>();
    child->addSystems = [](TestContext& c) { c.Add<IChildOnly>(std::make_shared<ChildOnly>()); };
    std::shared_ptr<IParentOnly> copied;
    copying->addSystems = [&](TestContext& c) { copied = c.AddFromParent<IParentOnly>(); };
    auto parentOnly = std::make_shared<ParentOnly>();
    context->addSystems = [&](TestContext& c) {
        c.Add<IParentOnly>(parentOnly);
        // Different keys keep both nested contexts addressable, so child can be removed below by
        // typeid(Context) while copying stays.
        c.Add<Context>(child);
        c.Add<TestContext>(copying);
    };
    context->Create(nullptr);

    EXPECT_NE(context->Get<IChildOnly>(), nullptr);
    EXPECT_EQ(context->Get<IChildOnly>(), child->Get<IChildOnly>());
    // Looking up does not go upwards: child has no copy, so the parent's entry is out of its
    // reach.
    EXPECT_EQ(child->Get<IParentOnly>(), nullptr);
    EXPECT_EQ(child->ParentContext(), std::static_pointer_cast<IContext>(context));
    // copying's entry is the same object as the parent's, not a new one.
    EXPECT_EQ(copied, parentOnly);
    EXPECT_EQ(copying->Get<IParentOnly>(), parentOnly);
    EXPECT_EQ(child->State(), SystemState::Created);

    context->Remove(typeid(Context));
    EXPECT_EQ(context->Get<IChildOnly>(), nullptr) << "a removed nested context is not asked";
}

TEST_F(ContextRegistryTest, AddFromParentOfAMissingTypeStoresNoneAndHidesTheNestedContexts) {
    auto middle = std::make_shared<TestContext>();
    auto deep = std::make_shared<TestContext>();
    deep->addSystems = [](TestContext& c) { c.Add<IDeep>(std::make_shared<Deep>()); };
    middle->addSystems = [&](TestContext& c) {
        c.Add<TestContext>(deep);
        // The parent answers with none, and the key is still stored in middle's table, as the Keys
        // check below shows.
        EXPECT_EQ(c.AddFromParent<IDeep>(), nullptr);
    };
    context->addSystems = [&](TestContext& c) { c.Add<TestContext>(middle); };
    context->Create(nullptr);

    ASSERT_NE(deep->Get<IDeep>(), nullptr);
    // The stored none counts as an answer, so the search stops in middle and does not go on to
    // deep, which has the object.
    EXPECT_EQ(middle->Get<IDeep>(), nullptr);
    EXPECT_EQ(middle->Keys(), (std::vector<std::type_index>{typeid(TestContext), typeid(IDeep)}));

    // Without a parent there is nothing to copy from.
    auto root = std::make_shared<TestContext>();
    root->addSystems = [](TestContext& c) { c.AddFromParent<IDeep>(); };
    EXPECT_THROW(root->Create(nullptr), Engine::InvalidOperationException);
}

// Peek answers what Get answers, without the ownership: from the own table, a nested context, a key
// stored with none, a wrapper, and after the table changes under a key already looked up.
TEST_F(ContextRegistryTest, PeekAnswersAsGetDoesThroughTableChanges) {
    auto middle = std::make_shared<TestContext>();
    auto deep = std::make_shared<TestContext>();
    deep->addSystems = [](TestContext& c) {
        c.Add<IDeep>(std::make_shared<Deep>());
        c.Add<IChildOnly>(std::make_shared<ChildOnly>());
    };
    middle->addSystems = [&](TestContext& c) {
        c.Add<TestContext>(deep);
        // Stores IDeep with none in middle, which hides deep's object from middle, from the outer
        // context and from the wrapper.
        c.AddFromParent<IDeep>();
    };
    context->addSystems = [&](TestContext& c) {
        c.Add<IService>(System("first"));
        c.Add<TestContext>(middle);
    };
    context->Create(nullptr);
    const auto wrapper = std::make_shared<ContextWrapper>(context);
    const auto same = [&](const char* when) {
        // Asks from three places: the outer context, the nested one and the wrapper. Both calls
        // must agree on the address, or both give none.
        for (const IContext* looking : {static_cast<const IContext*>(context.get()), static_cast<const IContext*>(middle.get()),
                                        static_cast<const IContext*>(wrapper.get())}) {
            EXPECT_EQ(looking->Peek<IService>(), looking->Get<IService>().get()) << when;
            EXPECT_EQ(looking->Peek<IChildOnly>(), looking->Get<IChildOnly>().get()) << when;
            EXPECT_EQ(looking->Peek<IDeep>(), looking->Get<IDeep>().get()) << when;
            EXPECT_EQ(looking->Peek<IOtherService>(), nullptr) << when;
        }
    };
    same("at first");
    // Agreement alone would also hold if both answers were none, so these checks pin which keys
    // have an object.
    EXPECT_NE(context->Peek<IService>(), nullptr);
    EXPECT_NE(context->Peek<IChildOnly>(), nullptr) << "two levels down";
    EXPECT_EQ(context->Peek<IDeep>(), nullptr) << "hidden by the key stored with none";

    auto second = System("second");
    // The key was already looked up above, so a result remembered from before the change would
    // fail here.
    context->Add<IService>(second);
    same("replaced");
    EXPECT_EQ(context->Peek<IService>(), static_cast<IService*>(second.get()));
    context->Remove(typeid(IService));
    same("removed");
    // Removing the key does not bring back first, which was registered before second.
    EXPECT_EQ(context->Peek<IService>(), nullptr);
}

TEST_F(ContextRegistryTest, AContextCreatedWithItselfAsParentFailsAndRegistersNothing) {
    // Set by either set-up step; it stays false because the cycle is found before both of them
    // run.
    bool steps = false;
    context->addSignals = [&](TestContext&) { steps = true; };
    context->addSystems = [&](TestContext&) { steps = true; };
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { context->Create(context); }),
              "Detected cycle in Context hierarchy");
    EXPECT_FALSE(steps);
    EXPECT_TRUE(context->Keys().empty());
    EXPECT_EQ(context->ParentContext(), nullptr);
}

// ---- scene systems ----------------------------------------------------------------------------------

class ISceneService : public virtual Systems::ISystem {};

// A scene system that would record any life-cycle call.
class SceneSystem : public Engine::Behaviour,
                    public virtual ISceneService,
                    public virtual Systems::ISystemLifecycle {
public:
    // Static, because the scene's builder makes the components and the test needs one total over
    // all of them. It outlives a test, so it is reset before use.
    static inline int lifecycleCalls = 0;
    void Create(const std::shared_ptr<IContext>&) override { ++lifecycleCalls; }
    Engine::Task<> Init() override {
        ++lifecycleCalls;
        return {};
    }
    void Reload() override { ++lifecycleCalls; }
    void Pause() override { ++lifecycleCalls; }
    void Resume() override { ++lifecycleCalls; }
    Engine::Task<> Stop() override {
        ++lifecycleCalls;
        return {};
    }
    void OnUpdate() override { ++lifecycleCalls; }
    void OnDrawGizmos() override { ++lifecycleCalls; }
    ENGINE_DERIVED_FIELDS(SceneSystem, Engine::Behaviour)
};
class OtherSceneSystem : public Engine::Behaviour, public virtual Systems::ISystem {
public:
    ENGINE_DERIVED_FIELDS(OtherSceneSystem, Engine::Behaviour)
};

TEST_F(ContextRegistryTest, LoadSceneRegistersSceneSystemsUnderTheirClassesOnly) {
    // first: a (SceneSystem), a/x/deep (OtherSceneSystem), a/y (OtherSceneSystem)
    // second: inactive child with a SceneSystem
    Engine::SceneManager::AddBuildScene("Hunt", [] {
        auto a = Engine::SceneObject::Create("a");
        a->AddComponent<SceneSystem>();
        auto x = Engine::SceneObject::Create("x", a->transform());
        Engine::SceneObject::Create("deep", x->transform())->AddComponent<OtherSceneSystem>();
        Engine::SceneObject::Create("y", a->transform())->AddComponent<OtherSceneSystem>();
        auto second = Engine::SceneObject::Create("second");
        auto hidden = Engine::SceneObject::Create("hidden", second->transform());
        hidden->SetActive(false);
        hidden->AddComponent<SceneSystem>();
    });
    SceneSystem::lifecycleCalls = 0;
    context->Create(nullptr);
    Engine::Task<Engine::Scene> load = context->LoadScene("Hunt", Engine::LoadSceneMode::Single);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(load.Result().name(), "Hunt");

    auto hidden = Engine::SceneObject::Find("second")->transform()->GetChild(0)->sceneObject();
    auto later = hidden->GetComponent<SceneSystem>();
    // a and hidden both carry a SceneSystem; hidden comes later, so its component is the one
    // found, even though its object is inactive.
    EXPECT_EQ(context->Get<SceneSystem>().get(), later.get()) << "the later one in scene order replaces";
    auto y = Engine::SceneObject::Find("a/y")->GetComponent<OtherSceneSystem>();
    EXPECT_EQ(context->Get<OtherSceneSystem>().get(), y.get()) << "depth first: a/x/deep before a/y";
    // Registration uses the concrete class only, so the interfaces the components implement are no
    // keys.
    EXPECT_EQ(context->Get<Systems::ISystem>(), nullptr);
    EXPECT_EQ(context->Get<ISceneService>(), nullptr);
    EXPECT_EQ(context->Keys(), (std::vector<std::type_index>{typeid(SceneSystem), typeid(OtherSceneSystem)}));

    // Walks the whole life cycle. The count stays 0 although SceneSystem implements
    // ISystemLifecycle: scene components can be looked up but are not driven by the context.
    context->Init().Result();
    context->Resume();
    context->OnUpdate();
    context->OnDrawGizmos();
    context->Reload();
    context->Stop().Result();
    EXPECT_EQ(SceneSystem::lifecycleCalls, 0);

    Engine::Object::DestroyImmediate(hidden);
    // The look-up then gives none and does not fall back to the SceneSystem on a.
    EXPECT_EQ(context->Get<SceneSystem>(), nullptr) << "scene components belong to the scene";

    // An unknown scene name does not throw at the call; the exception waits in the task until
    // Result is read.
    Engine::Task<Engine::Scene> unknown = context->LoadScene("Nowhere", Engine::LoadSceneMode::Additive);
    EXPECT_TRUE(unknown.IsFaulted());
    EXPECT_THROW(unknown.Result(), Engine::ArgumentException);
}

// ---- locator, wrapper, id ---------------------------------------------------------------------------

struct MadeOnDemand : Code::Signals::ISignal {};
struct NotASignal {
    // Makes the type polymorphic, which C++ requires of the source of a dynamic_cast to an
    // unrelated type.
    virtual ~NotASignal() = default;
};
struct Plain : NotASignal {};

TEST_F(ContextRegistryTest, TheLocatorMakesAMissingObjectOnceAndKeepsAKeyStoredWithNone) {
    Code::Signals::SignalLocator locator;
    auto made = locator.Get<MadeOnDemand>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(locator.Get<MadeOnDemand>(), made);

    // A key added with none counts as present, so Get returns none and does not create an object
    // for it.
    locator.Add<Systems::UxTransparencyChangedSignal>(nullptr);
    EXPECT_EQ(locator.Get<Systems::UxTransparencyChangedSignal>(), nullptr);

    // Plain converts to NotASignal but not to ISignal, so Add refuses it.
    EXPECT_THROW(locator.Add<NotASignal>(std::make_shared<Plain>()), Engine::InvalidCastException);
}

// A wrapper that is also a system, so it can be a nested context of the context it wraps.
struct WrapperSystem : ContextWrapper, Systems::System {
    using ContextWrapper::ContextWrapper;
};

TEST_F(ContextRegistryTest, AWrapperReachableFromTheContextItWrapsIsACycleRefusedWhenWrapping) {
    context->Create(nullptr);
    // Wrapping works here because the wrapper is not yet reachable from the context; the cycle is
    // closed by the Add that follows.
    auto loop = std::make_shared<WrapperSystem>(context);
    context->Add<WrapperSystem>(loop);
    // A miss walks into the wrapper, which asks the context again.
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { context->Get<IDeep>(); }),
              "Detected cycle in Context hierarchy");
    // The variable needs a name: ContextWrapper(context); as a statement would declare a new
    // variable called context.
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { ContextWrapper again(context); }),
              "Detected cycle in Context hierarchy");
    // Found before the walk reaches the wrapper: no cycle is met.
    EXPECT_EQ(context->Get<WrapperSystem>(), loop);
    context->Remove(typeid(WrapperSystem));
    // With the wrapper gone from the table, wrapping works again and a miss simply ends.
    EXPECT_NO_THROW(ContextWrapper(context).Get<IDeep>());
}

TEST_F(ContextRegistryTest, AWrapperHasItsOwnLayerAndGateAndSharesSystemsAndSignals) {
    std::shared_ptr<IService> service = context->Add<IService>(System("service"));
    context->Create(nullptr);
    auto wrapper = std::make_shared<ContextWrapper>(context);
    ZEV::MVVM::Testing::RecordingCommand blocking;

    // Layer and command gate belong to the wrapper itself: raising its layer or blocking it leaves
    // the context as it was.
    wrapper->SetLayer(ViewModels::WindowLayer::Critical);
    wrapper->BeginCommandExecution(blocking);
    EXPECT_EQ(context->Layer(), ViewModels::WindowLayer::Default);
    EXPECT_TRUE(context->CanExecuteCommand());
    EXPECT_FALSE(wrapper->CanExecuteCommand());
    EXPECT_FALSE(wrapper->ExecutionContext().CanExecuteCommand());
    // The same command now blocks both gates. Ending it on the wrapper frees the wrapper only, so
    // the context is still blocked.
    context->BeginCommandExecution(blocking);
    wrapper->EndCommandExecution(blocking);
    EXPECT_TRUE(wrapper->CanExecuteCommand());
    EXPECT_FALSE(context->CanExecuteCommand());

    EXPECT_EQ(wrapper->Get<IService>(), service);
    EXPECT_EQ(wrapper->Keys(), context->Keys());
    EXPECT_EQ(wrapper->Signals().Get<Systems::UxTransparencyChangedSignal>(),
              context->Signals().Get<Systems::UxTransparencyChangedSignal>());
    // Reload on the wrapper is passed on to the context's members.
    wrapper->Reload();
    EXPECT_EQ(*trace, (Trace{"service.Reload"}));
}

TEST_F(ContextRegistryTest, IdIsTheBareClassName) {
    EXPECT_EQ(System("any")->Id(), "ScriptedSystem");
    EXPECT_EQ(context->Id(), "TestContext");
}

TEST_F(ContextRegistryTest, UpdatingSixtyMembersAndANestedContextAllocatesNothingOnceWarm) {
    auto nested = std::make_shared<TestContext>();
    std::vector<std::shared_ptr<ScriptedSystem>> members;
    nested->addSystems = [&](TestContext& c) {
        // All are added under one key; each is still a member and gets updates.
        for (int i = 0; i < 5; ++i)
            c.Add<IService>(members.emplace_back(System("nested")));
    };
    context->addSystems = [&](TestContext& c) {
        for (int i = 0; i < 60; ++i)
            c.Add<IService>(members.emplace_back(System("member")));
        c.Add<TestContext>(nested);
    };
    context->Create(nullptr);
    context->Init().Result();
    context->Resume();
    // One update before counting, so anything set up on first use is not measured.
    context->OnUpdate();

    std::size_t allocations = 0;
    {
        // Lives only in this block, and the count is copied out, so allocations made by the checks
        // below are not included.
        AllocationCounter counter;
        for (int frame = 0; frame < 10; ++frame)
            context->OnUpdate();
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    // One warm-up update and 10 counted ones make 11, for the 60 direct and the 5 nested members
    // alike.
    for (const auto& member : members)
        EXPECT_EQ(member->updates, 11);
}

} // namespace
