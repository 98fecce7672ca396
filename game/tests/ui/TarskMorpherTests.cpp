/*
 * Checks how a state switch is morphed between two targets, first through the morpher directly,
 * then through a window transition that pairs targets by name, and last through a component that
 * starts a morph on a key release. Each part has an icon whose x is 0 in one state and 100 in the
 * other, so the progress of a morph can be read from one number. In Normal mode the end side
 * starts at the begin side's values and moves to its own; in Reverse mode the begin side moves to
 * the end side's. A morph advances with the frames run, so the tests step a fixed frame time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "game/ui/MorphTest.h"
#include "game/ui/StateSwitchMorphParameterDefinition.h"
#include "game/ui/TarskMorpher.h"
#include "game/ui/TarskMorpherTransitionAnimation.h"
#include "game/ui/TarskStateSwitch.h"
#include "mvvm/stateswitch/LocalPositionParameter.h"
#include "mvvm/tests/StateSwitchFixture.h"
#include "ui/windows/IWindow.h"

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using Tarsk::Code::TarskMorpher::MorphTest;
using Tarsk::Code::TarskMorpher::TarskMorpher;
using Tarsk::Code::TarskMorpher::TarskMorpherTransitionAnimation;
using Tarsk::Code::TarskMorpher::TarskMorphTarget;
using Tarsk::Views::StateSwitch::TarskStateSwitch;
using ZEV::ObjectMorpher::MorphMode;
using ZEV::ObjectMorpher::MorphParameter;
using ZEV::WindowManager::TransitionType;

namespace {

// The smallest window: a component with no behaviour of its own.
class PlainWindow : public Engine::Behaviour, public virtual ZEV::WindowManager::IWindow<> {
public:
    // Keeps no listener: the handle is a constant 0 and both removals report false. The tests look
    // at the parts placed under the window's object, not at the window's answers.
    Engine::EventHandle AddTransparencyChangedListener(Engine::Delegate<>) override { return 0; }
    bool RemoveTransparencyChangedListener(const Engine::Delegate<>&) override { return false; }
    bool RemoveTransparencyChangedListener(Engine::EventHandle) override { return false; }
    bool IsTransparent() const override { return false; }
    ZEV::WindowManager::WindowState CurrentState() const override { return ZEV::WindowManager::WindowState::Created; }
    void SetVisible(bool) override {}
    void SetInputEnabled(bool) override {}
    // Offers no animation of its own; the tests run the transition component directly.
    std::shared_ptr<ZEV::WindowManager::ITransitionAnimation> GetTransitionAnimation(
        ZEV::WindowManager::AnimationType) const override {
        return nullptr;
    }
    std::shared_ptr<ZEV::WindowManager::IWindowAnimation> GetWindowAnimation(ZEV::WindowManager::AnimationType) const override {
        return nullptr;
    }
    Engine::Task<> WaitForClose() override { return {}; }
    Engine::Task<> OnSetup() override { return {}; }
    Engine::Task<> OnEnter(Engine::CancellationToken) override { return {}; }
    Engine::Task<> OnExit() override { return {}; }
    Engine::Task<> Flow() override { return {}; }
    Engine::Task<> OnResume() override { return {}; }
    Engine::Task<> OnPause() override { return {}; }
    ENGINE_DERIVED_FIELDS(PlainWindow, Engine::Behaviour)
};

// The type is the key by which the morph definition is looked up, "stateswitch" or "position"
// here. The tests give both sides of a pair the same id.
MorphParameter Parameter(Ref<SceneObject> object, std::string id, std::string type) {
    MorphParameter parameter;
    parameter.gameObject = std::move(object);
    parameter.id = std::move(id);
    parameter.type = std::move(type);
    return parameter;
}

class TarskMorpherTest : public Engine::Testing::EngineTest {
protected:
    // An eighth of a second is exact in binary, so summed frame times carry no rounding error:
    // eight frames make exactly 1 s.
    static constexpr float kFrame = 0.125f;

    // A part with a switch of the states "left" and "right" that puts its child "icon" at x 0 or 100,
    // shown in `state`, and a morph target named `name` with its state-switch parameter.
    struct Part {
        Ref<SceneObject> object;
        Ref<SceneObject> icon;
        Ref<TarskStateSwitch> stateSwitch;
        Ref<TarskMorphTarget> target;
        // Reads the position the switch has written, which can differ from the state's name while
        // a morph is running.
        float IconX() const { return icon->transform()->localPosition().x; }
        std::string State() const { return stateSwitch->CurrentState().value_or("<none>"); }
    };
    static Part MakePart(const std::string& name, const std::string& state, Ref<SceneObject> parent = {}) {
        Part part;
        part.object = SceneObject::Create(name, parent ? parent->transform() : Ref<Engine::Transform>());
        // Built while inactive, so the components are not enabled until the switch has its states,
        // target and values and the morph target has its parameter.
        part.object->SetActive(false);
        part.icon = SceneObject::Create("icon", part.object->transform());
        part.stateSwitch = part.object->AddComponent<TarskStateSwitch>();
        auto& data = part.stateSwitch->data;
        data.states = ZEV::Base::SerializableList<std::string>({"left", "right"});
        data.isNewVersion = true;
        // The key "icon" ties the object to the position parameter below, which names the same
        // key.
        data.targetLibrary.data.Set("icon", part.icon);
        // Values are keyed by the state's index in the list above: "0" is "left" at x 0 and "1" is
        // "right" at x 100.
        data.parameterLibrary.localPositions.push_back(
            ZEV::StateSwitch::Testing::MakeParameter<ZEV::StateSwitch::LocalPositionParameter, Vector3>(
                "icon", {}, {{"0", {0, 0, 0}}, {"1", {100, 0, 0}}}));
        part.target = part.object->AddComponent<TarskMorphTarget>();
        part.target->SetTargetName(name);
        // The parameter refers to the object that carries the switch, not to the icon the switch
        // moves.
        part.target->parameters.push_back(Parameter(part.object, "state", "stateswitch"));
        part.object->SetActive(true);
        // Set last, once the part is active, so that the requested state is the one shown when the
        // part is returned.
        part.stateSwitch->ChangeStateImmediately(state);
        return part;
    }
};

// The kind is found both by its type key "stateswitch" and by its display name "State switch", and
// both lookups must give the same definition. The cast yields null for a runner of another kind,
// so it also checks what the definition creates.
TEST_F(TarskMorpherTest, TheGameDefinitionAddsTheStateSwitchKindAfterTheLibrarysOwn) {
    auto& definition = TarskMorphTarget::Definition();
    ASSERT_NE(definition.GetDefinitionForType("position"), nullptr);
    auto stateSwitch = definition.GetDefinitionForType("stateswitch");
    ASSERT_NE(stateSwitch, nullptr);
    EXPECT_EQ(stateSwitch->Name(), "State switch");
    EXPECT_EQ(definition.GetDefinitionForName("State switch"), stateSwitch);
    EXPECT_NE(std::dynamic_pointer_cast<Tarsk::Code::TarskMorpher::StateSwitchMorphParameterDefinition::Runner>(
                  stateSwitch->CreateRunner()),
              nullptr);
}

TEST_F(TarskMorpherTest, NormalShowsTheBeginStateOnTheEndSwitchThenAnimatesToItsOwn) {
    Part begin = MakePart("card", "right");
    Part end = MakePart("card", "left");
    auto morpher = TarskMorpher::Create(begin.target, end.target);
    auto morph = morpher.Morph();
    // Checked before any frame has run, so Morph itself writes the begin values. Otherwise the end
    // side would be seen for a frame in its own state.
    EXPECT_FLOAT_EQ(end.IconX(), 100) << "the begin state's values, at once";

    Frames(3, kFrame); // first frame writes progress 0, then 0.125 and 0.25
    // A quarter of the way from 100 to 0: 100 - 0.25 * 100 = 75.
    EXPECT_NEAR(end.IconX(), 75, 1e-3f) << "on its way to its own state";
    // Ten more frames bring the time to 12 * 0.125 = 1.5 s, past the end of the morph, so the last
    // write must be the exact end value and not one beyond it.
    Engine::Testing::EngineTest::Frames(10, kFrame);
    ASSERT_TRUE(morph.IsCompletedSuccessfully());
    EXPECT_EQ(end.State(), "left") << "back in the state it had";
    EXPECT_FLOAT_EQ(end.IconX(), 0);
    EXPECT_EQ(begin.State(), "right");
    EXPECT_FLOAT_EQ(begin.IconX(), 100) << "the begin side is not animated";
}

TEST_F(TarskMorpherTest, ReverseAnimatesTheBeginSwitchToTheEndState) {
    Part begin = MakePart("card", "right");
    Part end = MakePart("card", "left");
    auto morpher = TarskMorpher::Create(begin.target, end.target);
    morpher.SetMode(MorphMode::Reverse);
    auto morph = morpher.Morph();
    Frames(3, kFrame);
    // The same quarter of the way as in the Normal case, but on the begin side. The end side must
    // stay at 0 throughout.
    EXPECT_NEAR(begin.IconX(), 75, 1e-3f);
    EXPECT_FLOAT_EQ(end.IconX(), 0);
    Frames(10, kFrame);
    ASSERT_TRUE(morph.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(begin.IconX(), 0) << "at the end state's values";
    EXPECT_EQ(end.State(), "left");
    EXPECT_FLOAT_EQ(end.IconX(), 0);
}

// The bare object stands on the begin side, so Normal would need to read a state from it and
// Reverse would need to animate it. In both modes the morph must still complete and leave the
// other side as it was.
TEST_F(TarskMorpherTest, AnObjectWithoutAStateSwitchMakesTheRunnerDoNothing) {
    Part end = MakePart("card", "left");
    auto bare = SceneObject::Create("bare");
    auto target = bare->AddComponent<TarskMorphTarget>();
    target->parameters.push_back(Parameter(bare, "state", "stateswitch"));
    for (MorphMode mode : {MorphMode::Normal, MorphMode::Reverse}) {
        auto morpher = TarskMorpher::Create(target, end.target);
        morpher.SetMode(mode);
        auto morph = morpher.Morph();
        Frames(12, kFrame);
        EXPECT_TRUE(morph.IsCompletedSuccessfully());
        EXPECT_EQ(end.State(), "left");
        EXPECT_FLOAT_EQ(end.IconX(), 0);
    }
}

class TransitionTest : public TarskMorpherTest {
protected:
    void SetUp() override {
        TarskMorpherTest::SetUp();
        sourceWindow = SceneObject::Create("source")->AddComponent<PlainWindow>();
        targetWindow = SceneObject::Create("target")->AddComponent<PlainWindow>();
        transition = SceneObject::Create("transition")->AddComponent<TarskMorpherTransitionAnimation>();
        // At 0.125 s a frame, progress grows by a quarter per frame after the first, which writes
        // 0.
        transition->morphDuration = 0.5f;
    }
    Engine::Task<> Run(TransitionType type) {
        return transition->Run(ZEV::WindowManager::WindowRef(sourceWindow), ZEV::WindowManager::WindowRef(targetWindow),
                               type);
    }

    Ref<PlainWindow> sourceWindow;
    Ref<PlainWindow> targetWindow;
    Ref<TarskMorpherTransitionAnimation> transition;
};

// Both parts are named "title" and sit under different windows, which is how the transition finds
// the pair. Add morphs the incoming part in Normal mode, while Change and Back morph the outgoing
// one in Reverse.
TEST_F(TransitionTest, AddMorphsTheNewWindowsPartsAndChangeAndBackTheOutgoingOnes) {
    Part outgoing = MakePart("title", "right", sourceWindow->sceneObject());
    Part incoming = MakePart("title", "left", targetWindow->sceneObject());

    auto add = Run(TransitionType::Add);
    EXPECT_FLOAT_EQ(incoming.IconX(), 100) << "Normal: the new part starts where the old one is";
    // Three frames give progress 0, 0.25 and 0.5, so the task is still running. Three more pass
    // 0.5 s and finish it.
    Frames(3, kFrame);
    EXPECT_FALSE(add.IsCompleted());
    Frames(3, kFrame);
    ASSERT_TRUE(add.IsCompletedSuccessfully()) << "within the morph duration";
    EXPECT_FLOAT_EQ(incoming.IconX(), 0);
    EXPECT_FLOAT_EQ(outgoing.IconX(), 100);

    for (TransitionType type : {TransitionType::Change, TransitionType::Back}) {
        // The previous round leaves the outgoing icon at 0. Without this reset the check at the
        // end of the second round would hold even if nothing had moved.
        outgoing.stateSwitch->ChangeStateImmediately("right");
        auto step = Run(type);
        EXPECT_FLOAT_EQ(incoming.IconX(), 0) << "Reverse leaves the incoming part alone";
        Frames(6, kFrame);
        ASSERT_TRUE(step.IsCompletedSuccessfully());
        EXPECT_FLOAT_EQ(outgoing.IconX(), 0) << "the outgoing part moved to the incoming one's state";
    }
}

// "title" and "button" do not match, so there is nothing to morph. The task must be complete when
// Run returns, with no frame spent, or a window change would wait for the morph duration in vain.
TEST_F(TransitionTest, WindowsSharingNoTargetNamesCompleteAtOnceAndChangeNothing) {
    Part outgoing = MakePart("title", "right", sourceWindow->sceneObject());
    Part incoming = MakePart("button", "left", targetWindow->sceneObject());
    for (TransitionType type : {TransitionType::Add, TransitionType::Change, TransitionType::Back}) {
        EXPECT_TRUE(Run(type).IsCompletedSuccessfully());
        EXPECT_FLOAT_EQ(outgoing.IconX(), 100);
        EXPECT_FLOAT_EQ(incoming.IconX(), 0);
        EXPECT_EQ(incoming.State(), "left");
    }
    // The first window of a layer comes without a source.
    EXPECT_TRUE(transition->Run({}, ZEV::WindowManager::WindowRef(targetWindow), TransitionType::Add)
                    .IsCompletedSuccessfully());
}

TEST_F(TarskMorpherTest, MorphTestMorphsEachTimeTheKeyAIsReleased) {
    auto beginObject = SceneObject::Create("begin");
    auto endObject = SceneObject::Create("end");
    // The begin object stays at x 0, so a morph in Normal mode first pulls the end object from 100
    // to 0 and then brings it back.
    endObject->transform()->SetPosition(Vector3(100, 0, 0));
    auto begin = beginObject->AddComponent<TarskMorphTarget>();
    begin->parameters.push_back(Parameter(beginObject, "where", "position"));
    auto end = endObject->AddComponent<TarskMorphTarget>();
    end->parameters.push_back(Parameter(endObject, "where", "position"));
    auto tester = SceneObject::Create("tester")->AddComponent<MorphTest>();
    tester->begin = begin;
    tester->end = end;
    const auto endX = [&] { return endObject->transform()->position().x; };

    Engine::Input::InjectKeyDown(Engine::KeyCode::A);
    // Two frames cover both the frame of the press and one in which the key is merely held;
    // neither may start a morph.
    Frames(2, kFrame);
    EXPECT_FLOAT_EQ(endX(), 100) << "holding the key does nothing";
    Engine::Input::InjectKeyUp(Engine::KeyCode::A);
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(endX(), 0) << "the end starts at the begin position";
    // The first of the nine frames writes progress 0, and the other eight add 8 * 0.125 = 1 s,
    // half of the duration, hence x 50.
    Frames(9, kFrame); // 1 s of the 2
    EXPECT_NEAR(endX(), 50, 1e-3f);
    // Nine more frames add 1.125 s, which passes the 2 s and leaves the end object exactly at its
    // own position.
    Frames(9, kFrame);
    EXPECT_FLOAT_EQ(endX(), 100);
}

} // namespace
