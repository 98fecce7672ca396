/*
 * Drives the connector bindings between modifiable values, commands and UI controls, and checks
 * what each control shows or fires. A test builds a control, joins it to a value or a command
 * through a binding, switches the binding on and then changes one side. Value bindings carry data
 * from the value to the control, and event bindings carry it from the control to a recording
 * command. The lockit tests add a localisation manager, initialised in the fixture before texts
 * are set, and also store texts as parameters of a state switch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/ICommand.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/TextLabel.h"
#include "localisation/tests/LocalisationTest.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "mvvm/tests/RecordingCommand.h"
#include "mvvm/tests/StateSwitchFixture.h"
#include "ui/connector/ImageFillBinding.h"
#include "ui/connector/InputFieldBinding.h"
#include "ui/connector/InputFieldEndEditBinding.h"
#include "ui/connector/LockitTargetBinding.h"
#include "ui/connector/LockitTargetParameter.h"
#include "ui/connector/SliderBinding.h"
#include "ui/connector/SliderValueChangedBinding.h"
#include "ui/connector/StateSwitchBinding.h"
#include "ui/connector/TextMeshProBinding.h"
#include "ui/connector/TextMeshProColorBinging.h"
#include "ui/connector/TextMeshProLockitTarget.h"
#include "ui/connector/TextMeshProTextParameter.h"

using namespace ZEV::LibraryConnector;
using ZEV::MVVM::ModifiableValue;
using Engine::Ref;
using Engine::SceneObject;

namespace {

// Wraps a start value that a test can later replace with Setup. For a string literal the type must
// be written out, as in Value<std::string>("Ann"), because deduction would yield a character
// pointer.
template <class T>
std::shared_ptr<ModifiableValue<T>> Value(T value) {
    return std::make_shared<ModifiableValue<T>>(std::move(value));
}

using ZEV::MVVM::Testing::RecordingCommand;

class ConnectorBindingTest : public Engine::Testing::EngineTest {};

TEST_F(ConnectorBindingTest, ABoundSliderValueFiresTheSlidersCommandOncePerRealChange) {
    auto slider = SceneObject::CreateUI("volume")->AddComponent<Engine::Slider>();
    auto volume = Value(0.25f);
    auto changed = std::make_shared<RecordingCommand>();
    SliderBinding binding(slider, volume);
    SliderValueChangedBinding events(slider, changed);
    // The event binding goes on first, so that it already listens when the value binding moves the
    // slider from 0 to 0.25. In the other order that first change would be missed and the counts
    // below would be one lower.
    events.On();
    binding.On();
    ASSERT_EQ(changed->fired.size(), 1u) << "the first bind moves the slider from 0";

    volume->Setup(0.75f);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    ASSERT_EQ(changed->fired.size(), 2u);
    // TryGet gives null when the argument has another type, so this check has to stop the test
    // before the next line reads through the pointer.
    ASSERT_NE(changed->fired[1].TryGet<float>(), nullptr) << changed->fired[1].TypeName();
    EXPECT_FLOAT_EQ(*changed->fired[1].TryGet<float>(), 0.75f);

    slider->SetValue(0.75f);
    EXPECT_EQ(changed->fired.size(), 2u) << "an equal value fires nothing";
    slider->SetValue(0.5f);
    EXPECT_EQ(changed->fired.size(), 3u) << "and the user's change fires without the first run having ended";

    // The three runs, for 0.25, 0.75 and 0.5, all wait on this one pending source, so failing it
    // once produces three failures.
    changed->pending.SetException(std::make_exception_ptr(Engine::InvalidOperationException("failed")));
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 3u) << "the binding does not observe the command's runs";
}

TEST_F(ConnectorBindingTest, AnEndOfEditFiresTheCommandWithTheTextOnlyWhileOn) {
    auto field = SceneObject::CreateUI("name")->AddComponent<Engine::InputField>();
    auto endEdit = std::make_shared<RecordingCommand>();
    InputFieldEndEditBinding binding(field, endEdit);
    // One edit as a user makes it: focus the field, type, leave it. Typing adds to the text
    // already there, so the edits of this test build on each other: "Ann", then "Anne", then
    // "Anne!".
    auto edit = [&](const std::string& typed) {
        field->ActivateInputField();
        field->Type(typed);
        field->DeactivateInputField();
    };
    binding.On();
    binding.On();
    edit("Ann");
    ASSERT_EQ(endEdit->fired.size(), 1u) << "switched on twice, listening once";
    ASSERT_NE(endEdit->fired[0].TryGet<std::string>(), nullptr);
    EXPECT_EQ(*endEdit->fired[0].TryGet<std::string>(), "Ann");

    binding.Off();
    // Nothing fires while the binding is off, but the letter stays in the field and is part of the
    // next reported text.
    edit("e");
    EXPECT_EQ(endEdit->fired.size(), 1u);
    binding.On();
    edit("!");
    ASSERT_EQ(endEdit->fired.size(), 2u);
    EXPECT_EQ(*endEdit->fired[1].TryGet<std::string>(), "Anne!");

    InputFieldEndEditBinding silent(field, nullptr);
    silent.On();
    // The first binding is still on and accounts for the step from 2 to 3. The binding without a
    // command adds nothing to it.
    edit(".");
    silent.Off();
    EXPECT_EQ(endEdit->fired.size(), 3u) << "a binding without a command listens and fires nothing";
    {
        // It is not switched off by hand, so its destructor has to leave the event at the end of
        // the block. Otherwise the next edit would fire twice and the count would reach 5 instead
        // of 4.
        InputFieldEndEditBinding gone(field, endEdit);
        gone.On();
    }
    edit(".");
    EXPECT_EQ(endEdit->fired.size(), 4u) << "a binding destroyed while on has left the event";
}

TEST_F(ConnectorBindingTest, ValueBindingsWriteTheirControls) {
    auto root = SceneObject::CreateUI("panel");
    auto image = SceneObject::CreateUI("bar", root->transform())->AddComponent<Engine::Image>();
    auto field = SceneObject::CreateUI("field", root->transform())->AddComponent<Engine::InputField>();
    auto label = SceneObject::CreateUI("label", root->transform())->AddComponent<Engine::TextLabel>();
    auto fill = Value(0.5f);
    auto name = Value<std::string>("Ann");
    auto tint = Value(Engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    ImageFillBinding fillBinding(image, fill);
    InputFieldBinding fieldBinding(field, name);
    TextMeshProColorBinging colourBinding(label, tint);
    // Switching on writes the current value at once, so the controls are checked below before any
    // value has changed.
    for (ZEV::Base::ISwitchable* binding : std::initializer_list<ZEV::Base::ISwitchable*>{&fillBinding, &fieldBinding, &colourBinding})
        binding->On();
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_EQ(label->color(), Engine::Color(0.1f, 0.2f, 0.3f, 0.4f)) << "alpha included";

    fill->Setup(0.75f);
    name->Setup("Bob");
    tint->Setup(Engine::Color(1, 1, 1, 0));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
    EXPECT_EQ(field->text(), "Bob");
    EXPECT_FLOAT_EQ(label->color().a, 0);

    auto text = Value<std::string>("Level 3");
    TextMeshProBinding following(label, text);
    following.On();
    text->Setup("Level 4");
    EXPECT_EQ(label->text(), "Level 4");
    // Switched off so that the label is written by the fixed binding and the test alone from here
    // on.
    following.Off();

    TextMeshProBinding fixed(label, std::string("Title"));
    fixed.On();
    EXPECT_EQ(label->text(), "Title");
    label->SetText("changed");
    fixed.Off();
    fixed.On();
    EXPECT_EQ(label->text(), "changed") << "a fixed text is set once, at the first switch-on";

    // The label is required at construction: an empty reference is refused there, before the
    // binding could be switched on.
    EXPECT_THROW(TextMeshProBinding(Ref<Engine::TextLabel>(), text), Engine::ArgumentException);
}

class StateSwitchBindingTest : public ZEV::StateSwitch::Testing::SwitchTest {};

TEST_F(StateSwitchBindingTest, ChangesTheStateByName) {
    using ZEV::StateSwitch::Testing::MakeParameter;
    // The parameter holds true as its default and one exception under the key "0", the index of
    // "locked". The icon is therefore off in "locked" and on in "open", which has no entry of its
    // own.
    Build({"locked", "open"}, [](ZEV::StateSwitch::DefaultStateSwitchData& data) {
        data.parameterLibrary.gameObjectActivityParameter.push_back(
            MakeParameter<ZEV::StateSwitch::GameObjectActivityParameter, bool>("icon", true, {{"0", false}}));
    });
    auto state = Value<std::string>("locked");
    StateSwitchBinding binding(stateSwitch, state);
    binding.On();
    EXPECT_EQ(stateSwitch->CurrentState(), "locked");
    EXPECT_FALSE(icon->activeSelf());
    state->Setup("open");
    EXPECT_EQ(stateSwitch->CurrentState(), "open");
    EXPECT_TRUE(icon->activeSelf());

    // The switch stands at "open" here, so ending at "locked" shows that a fixed name is applied
    // by the switch-on itself.
    StateSwitchBinding fixed(stateSwitch, std::string("locked"));
    fixed.On();
    EXPECT_EQ(stateSwitch->CurrentState(), "locked");
}

// Lockit texts: "IDLE", "BUSY" and "HUNT".
class LockitBindingTest : public ZEV::LockitManager::Testing::LocalisationTest {
protected:
    void SetUp() override {
        LocalisationTest::SetUp();
        using namespace ZEV::LockitManager;
        manager = LockitManager::Create(LockitManagerMode::Production, std::make_shared<Testing::FixedLanguage>("en"),
                                        Testing::Source({{"IDLE", "Idle"}, {"BUSY", "Busy"}, {"HUNT", "Hunt"}}),
                                        nullptr, nullptr);
        Testing::Finished(manager->Initialize());
    }

    // A label with a lockit target on a new object.
    static Ref<Code::TextMeshProLockitTarget> Target(const std::string& name, Ref<Engine::Transform> parent) {
        auto object = SceneObject::CreateUI(name, parent);
        object->AddComponent<Engine::TextLabel>();
        return object->AddComponent<Code::TextMeshProLockitTarget>();
    }
    // Reads the label next to the target, which holds the resolved text. The target's own Text()
    // gives the text as it was set: "{:HUNT}!" there is "Hunt!" here.
    static std::string Shown(const Ref<Code::TextMeshProLockitTarget>& target) {
        return target->GetComponent<Engine::TextLabel>()->text();
    }

    std::shared_ptr<ZEV::LockitManager::LockitManager> manager;
};

TEST_F(LockitBindingTest, WritesTheFirstActiveTargetInTheHierarchy) {
    auto root = SceneObject::CreateUI("row");
    auto hidden = Target("hidden", root->transform());
    // This target is the first child of the row, so only its being inactive makes the search pass
    // over it.
    hidden->sceneObject()->SetActive(false);
    auto branch = SceneObject::CreateUI("branch", root->transform());
    // A grandchild of the row, yet found before the direct child made next, because its branch
    // comes earlier among the children and is searched to its depth first.
    auto deep = Target("deep", branch->transform());
    auto later = Target("later", root->transform());

    auto title = Value<std::string>("{:HUNT}!");
    LockitTargetBinding binding(root, title);
    binding.On();
    EXPECT_EQ(Shown(deep), "Hunt!") << "depth first, inactive objects skipped, the keys resolved";
    EXPECT_EQ(deep->Text(), "{:HUNT}!");
    EXPECT_EQ(Shown(hidden), "");
    EXPECT_EQ(Shown(later), "");

    // The row gets a target of its own while the binding is already on. A binding that remembered
    // its first target would send the next text to the deep one instead.
    root->AddComponent<Engine::TextLabel>();
    auto own = root->AddComponent<Code::TextMeshProLockitTarget>();
    title->Setup("{:BUSY}");
    EXPECT_EQ(Shown(own), "Busy") << "looked up at every value, the object itself first";
    // The target that was written before keeps its last text; it is not cleared when another one
    // takes over.
    EXPECT_EQ(Shown(deep), "Hunt!");

    auto empty = SceneObject::CreateUI("empty");
    LockitTargetBinding nowhere(empty, title);
    nowhere.On();
    // The list holds this single message, so the two texts written through the first binding gave
    // no warning, and a missing target is reported without an exception.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"LockitTargetBinding.DoBind: there is no active LockitTarget on empty"});
}

// A switch whose library adds the two text parameter kinds.
class TextParameterLibrary : public ZEV::StateSwitch::DefaultParameterLibrary {
public:
    std::vector<LockitTargetParameter> lockitTexts;
    std::vector<TextMeshProTextParameter> labelTexts;
    ENGINE_DERIVED_FIELDS(TextParameterLibrary, ZEV::StateSwitch::DefaultParameterLibrary, lockitTexts, labelTexts)

protected:
    void RegisterParameterTypes() override {
        // The base call keeps the default parameter kinds, and the two text kinds are added to
        // them.
        DefaultParameterLibrary::RegisterParameterTypes();
        using ZEV::StateSwitch::ParameterList;
        RegisterParameterList(std::make_unique<ParameterList<LockitTargetParameter>>(lockitTexts, "lockitTexts", "Lockit text"));
        RegisterParameterList(std::make_unique<ParameterList<TextMeshProTextParameter>>(labelTexts, "labelTexts", "Text"));
    }
};
using TextSwitchData = ZEV::StateSwitch::StateSwitchData<ZEV::StateSwitch::DefaultTargetLibrary, TextParameterLibrary>;
// Gives the switch over the extended library a plain class name, under which it can be added to an
// object as a component.
class TextSwitch
    : public ZEV::StateSwitch::StateSwitch<TextSwitchData, ZEV::StateSwitch::DefaultTargetLibrary, TextParameterLibrary> {
public:
    using SwitchBase = ZEV::StateSwitch::StateSwitch<TextSwitchData, ZEV::StateSwitch::DefaultTargetLibrary, TextParameterLibrary>;
    ENGINE_DERIVED_FIELDS(TextSwitch, SwitchBase)
};

TEST_F(LockitBindingTest, TextParametersStoreAndApplyTexts) {
    using ZEV::StateSwitch::Testing::MakeParameter;
    auto panel = SceneObject::CreateUI("panel");
    // The panel stays inactive while its switch is filled in, so that the switch first becomes
    // active with its states, targets and parameters in place.
    panel->SetActive(false);
    auto title = Target("title", panel->transform());
    auto caption = SceneObject::CreateUI("caption", panel->transform())->AddComponent<Engine::TextLabel>();
    auto stateSwitch = panel->AddComponent<TextSwitch>();
    auto& data = stateSwitch->data;
    // The order counts: the parameters below name a state by its index, so "1" stands for "busy".
    data.states = {"idle", "busy"};
    data.isNewVersion = true;
    // The names given here are how the parameters find their objects, so they must match the ones
    // passed to MakeParameter below.
    data.targetLibrary.data.Set("title", title->sceneObject());
    data.targetLibrary.data.Set("caption", caption->sceneObject());
    data.parameterLibrary.lockitTexts.push_back(
        MakeParameter<LockitTargetParameter, std::string>("title", "{:IDLE}", {{"1", "{:BUSY}"}}));
    data.parameterLibrary.labelTexts.push_back(
        MakeParameter<TextMeshProTextParameter, std::string>("caption", "ready", {{"1", "wait"}}));
    panel->SetActive(true);

    // Index 1 has its own entry in both parameters, so both texts change. The lockit one is stored
    // with its key and resolved only on the label.
    stateSwitch->ChangeState("busy");
    EXPECT_EQ(title->Text(), "{:BUSY}");
    EXPECT_EQ(Shown(title), "Busy");
    EXPECT_EQ(caption->text(), "wait");

    // A state stores the texts as they were set, lockit keys unresolved.
    title->SetText("{:HUNT}");
    caption->SetText("go");
    // Despite its name, this takes the text that the target has now and stores it for the state,
    // here "{:HUNT}" in place of "{:BUSY}". The label parameter goes from "wait" to "go" in the
    // same way.
    data.parameterLibrary.lockitTexts[0].LoadValueForState("1");
    data.parameterLibrary.labelTexts[0].LoadValueForState("1");
    EXPECT_EQ(data.parameterLibrary.lockitTexts[0].values["1"].Value(), "{:HUNT}");
    EXPECT_EQ(data.parameterLibrary.labelTexts[0].values["1"].Value(), "go");
    // "idle" has no entry of its own, so both parameters fall back to their defaults, "{:IDLE}"
    // and "ready".
    stateSwitch->ChangeState("idle");
    EXPECT_EQ(Shown(title), "Idle");
    EXPECT_EQ(caption->text(), "ready");

    // Animated, the old texts stay for the first half.
    data.animationLibrary.animations.push_back(ZEV::StateSwitch::Testing::Animation("*", "*", 1));
    stateSwitch->ChangeState("busy");
    // Four steps of 0.1 reach 0.4 of an animation of length 1, which is still in the first half.
    // The two further steps below reach 0.6, past the middle, where the texts have changed.
    Frames(4, 0.1f);
    EXPECT_EQ(Shown(title), "Idle");
    EXPECT_EQ(caption->text(), "ready");
    Frames(2, 0.1f);
    // The new texts are the ones stored above, so the label shows "Hunt" and not the "Busy" that
    // the state began with.
    EXPECT_EQ(Shown(title), "Hunt");
    EXPECT_EQ(caption->text(), "go");
}

} // namespace
