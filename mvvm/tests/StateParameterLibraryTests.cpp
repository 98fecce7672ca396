/*
 * Checks how a state switch keeps a value per state in typed parameter lists and writes those
 * values to scene objects when its state changes. The parameter library registers its lists in a
 * fixed order, and ChangeState applies them in that order, so a later kind can overwrite or depend
 * on an earlier one. The second half derives a library, its data and a switch to add a kind of its
 * own, the sibling index. That switch is run both in play mode and in edit mode.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "mvvm/stateswitch/IntParameter.h"
#include "mvvm/tests/StateSwitchFixture.h"

using namespace ZEV::StateSwitch;
using namespace ZEV::StateSwitch::Testing;
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Joins name and description into one text per list, so a single comparison covers names,
// descriptions and registration order.
std::vector<std::string> Names(const std::vector<std::unique_ptr<ParameterList<>>>& lists) {
    std::vector<std::string> names;
    for (const auto& list : lists) names.push_back(list->Name() + ": " + list->Description());
    return names;
}

// The order is part of the expectation: activity comes before colour, and anchored positions come
// last. Moving an entry changes what a state looks like when two kinds touch the same object.
const std::vector<std::string> kDefaultKinds = {
    "localPositions: Local position",
    "localScale: Local scale",
    "localEuler: Local euler",
    "gameObjectActivityParameter: Active",
    "graphicColors: Color",
    "rectTransformWidths: Rect width",
    "rectTransformHeights: Rect height",
    "rectTransformPivots: Rect pivot",
    "canvasGroupAlphas: Canvas group alpha",
    "anchoredPositions: Anchored positions",
};

// Records whether its object was active when its colour was written.
class ColorProbe : public Engine::Image {
public:
    // The activity is noted before the base class writes the colour. It is the object's own flag,
    // whatever its parents are set to.
    void SetColor(const Color& color) override {
        activeAtWrite.push_back(sceneObject()->activeSelf());
        Image::SetColor(color);
    }
    std::vector<bool> activeAtWrite;
};

TEST(ParameterListTest, LiteralNamesShareOneTextAndOtherNamesAreTheListsOwn) {
    std::vector<GraphicColorParameter> parameters;
    const ParameterList<GraphicColorParameter> first(parameters, "sharedName", "Shared description"),
        second(parameters, "sharedName", "Shared description");
    // Addresses are compared, not texts: two lists made from the same literals must refer to one
    // stored string.
    EXPECT_EQ(&first.Name(), &second.Name());
    EXPECT_EQ(&first.Description(), &second.Description());
    EXPECT_EQ(first.Name() + ": " + first.Description(), "sharedName: Shared description");
    std::string name = "madeName", description = "Made description";
    // Passed as string variables this time, so the list needs its own copy; the assignment that
    // follows would otherwise change its name.
    const ParameterList<GraphicColorParameter> made(parameters, name, description);
    name = description = "changed";
    EXPECT_EQ(made.Name() + ": " + made.Description(), "madeName: Made description");
}

TEST_F(SwitchTest, DefaultKindsApplyInRegistrationOrder) {
    Build({"shown", "hidden"}, [](DefaultStateSwitchData& data) {
        // The key "1" is the zero-based position of the state, here "hidden", and the value before
        // it serves states without an entry. Colour is filled in before activity on purpose for
        // the check: the order of writing must come from registration, not from filling.
        data.parameterLibrary.graphicColors.push_back(
            MakeParameter<GraphicColorParameter, Color>("icon", Color::white(), {{"1", Color::red()}}));
        data.parameterLibrary.gameObjectActivityParameter.push_back(
            MakeParameter<GameObjectActivityParameter, bool>("icon", true, {{"1", false}}));
    });
    EXPECT_EQ(Names(stateSwitch->data.AllParameterTypes()), kDefaultKinds);
    // Added after Build, so it sees only the writes made from here on.
    auto probe = icon->AddComponent<ColorProbe>();
    stateSwitch->ChangeState("hidden");
    // One entry means one colour write, and it reaches the object although it has just been
    // deactivated.
    EXPECT_EQ(probe->activeAtWrite, std::vector<bool>{false}) << "activity is written before colour";
    EXPECT_EQ(probe->color(), Color::red());
}

TEST_F(SwitchTest, EachDefaultKindWritesItsProperty) {
    Build({"off", "on"}, [this](DefaultStateSwitchData& data) {
        // The colour and alpha kinds write to these components, so they must be on the icon before
        // the state is applied.
        icon->AddComponent<Engine::Image>();
        icon->AddComponent<Engine::CanvasGroup>();
        auto& p = data.parameterLibrary;
        p.localPositions.push_back(MakeParameter<LocalPositionParameter, Vector3>("icon", {}, {{"1", {1, 2, 3}}}));
        p.localScale.push_back(MakeParameter<LocalScaleParameter, Vector3>("icon", {1, 1, 1}, {{"1", {2, 2, 1}}}));
        p.localEuler.push_back(MakeParameter<LocalEulerParameter, Vector3>("icon", {}, {{"1", {0, 0, 90}}}));
        p.graphicColors.push_back(MakeParameter<GraphicColorParameter, Color>("icon", {}, {{"1", Color(0.5f, 0, 0, 1)}}));
        p.rectTransformWidths.push_back(MakeParameter<RectTransformWidthParameter, float>("icon", 0, {{"1", 40}}));
        p.rectTransformHeights.push_back(MakeParameter<RectTransformHeightParameter, float>("icon", 0, {{"1", 30}}));
        p.rectTransformPivots.push_back(MakeParameter<RectTransformPivotParameter, Vector2>("icon", {}, {{"1", {0, 1}}}));
        p.canvasGroupAlphas.push_back(MakeParameter<CanvasGroupAlphaParameter, float>("icon", 1, {{"1", 0.25f}}));
        // Local and anchored position move the same rect, so the (1, 2, 3) written first is
        // replaced by what (5, -5) gives.
        p.anchoredPositions.push_back(MakeParameter<AnchoredPositionParameter, Vector2>("icon", {}, {{"1", {5, -5}}}));
    });
    stateSwitch->ChangeState("on");
    auto rect = icon->rectTransform();
    EXPECT_EQ(rect->anchoredPosition(), Vector2(5, -5)) << "anchored positions come last, over the local position";
    EXPECT_EQ(rect->localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(rect->localEulerAngles(), Vector3(0, 0, 90));
    EXPECT_EQ(icon->GetComponent<Engine::Image>()->color(), Color(0.5f, 0, 0, 1));
    EXPECT_FLOAT_EQ(rect->rect().width(), 40);
    EXPECT_FLOAT_EQ(rect->rect().height(), 30);
    EXPECT_EQ(rect->pivot(), Vector2(0, 1));
    EXPECT_FLOAT_EQ(icon->GetComponent<Engine::CanvasGroup>()->alpha(), 0.25f);
}

// A game's own parameter kind and the switch that supports it.
class SiblingIndexParameter : public IntParameter<Engine::Transform> {
public:
    ENGINE_DERIVED_FIELDS(SiblingIndexParameter, IntParameter<Engine::Transform>)

protected:
    int GetValue() override { return target()->GetSiblingIndex(); }
    // Moving one child shifts the others, which is why the tests compare the order of all the
    // children and not a single index.
    void SetValue(int value) override { target()->SetSiblingIndex(value); }
};

class GameParameterLibrary : public DefaultParameterLibrary {
public:
    std::vector<SiblingIndexParameter> siblingIndices;
    // The macro takes the class, its base and the fields the class adds; only this class adds one,
    // so only here is a third argument needed.
    ENGINE_DERIVED_FIELDS(GameParameterLibrary, DefaultParameterLibrary, siblingIndices)

protected:
    void RegisterParameterTypes() override {
        // The base call must stay, and stay first: it registers the default kinds, and the kind
        // added after it is applied after them.
        DefaultParameterLibrary::RegisterParameterTypes();
        RegisterParameterList(
            std::make_unique<ParameterList<SiblingIndexParameter>>(siblingIndices, "siblingIndices", "Sibling index"));
    }
};

class GameStateSwitchData : public StateSwitchData<DefaultTargetLibrary, GameParameterLibrary> {
public:
    using DataBase = StateSwitchData<DefaultTargetLibrary, GameParameterLibrary>;
    // The alias is needed because the preprocessor would split the template arguments at their
    // comma and pass the macro too many arguments.
    ENGINE_DERIVED_FIELDS(GameStateSwitchData, DataBase)
};

class GameStateSwitch : public StateSwitch<GameStateSwitchData, DefaultTargetLibrary, GameParameterLibrary> {
public:
    using SwitchBase = StateSwitch<GameStateSwitchData, DefaultTargetLibrary, GameParameterLibrary>;
    ENGINE_DERIVED_FIELDS(GameStateSwitch, SwitchBase)
};

// Sets up a list with children a, b and c and a switch with two states, where "last" moves a to
// the end.
class GameLibraryTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        list = Engine::SceneObject::Create("List");
        // Kept inactive while the data is filled in; each test activates the list itself, so the
        // switch finds its states, targets and parameters in place.
        list->SetActive(false);
        for (const char* name : {"a", "b", "c"}) Engine::SceneObject::Create(name, list->transform());
        stateSwitch = list->AddComponent<GameStateSwitch>();
        auto& data = stateSwitch->data;
        data.states = {"first", "last"};
        data.isNewVersion = true;
        // Parameters name their target by this key, so "a" here has to match the "a" given to
        // MakeParameter.
        data.targetLibrary.data.Set("a", list->transform()->GetChild(0)->sceneObject());
        // State "first" has no entry and uses 0, the front; "last" is at position 1 and uses index
        // 2, the end of three children.
        data.parameterLibrary.siblingIndices.push_back(
            MakeParameter<SiblingIndexParameter, int>("a", 0, {{"1", 2}}));
    }

    std::string Order() const {
        std::string order;
        for (const auto& child : list->transform()->children()) order += child->name();
        return order;
    }

    Engine::Ref<Engine::SceneObject> list;
    Engine::Ref<GameStateSwitch> stateSwitch;
};

TEST_F(GameLibraryTest, RegistersItsKindAfterTheDefaults) {
    list->SetActive(true);
    auto expected = kDefaultKinds;
    expected.push_back("siblingIndices: Sibling index");
    EXPECT_EQ(Names(stateSwitch->data.AllParameterTypes()), expected);
    stateSwitch->ChangeState("last");
    // Taking a from index 0 to index 2 turns "abc" into "bca", and the default of 0 brings it
    // back.
    EXPECT_EQ(Order(), "bca");
    stateSwitch->ChangeState("first");
    EXPECT_EQ(Order(), "abc");
}

TEST_F(GameLibraryTest, EditModeInitialisesAtEveryUseAndChangesAtOnce) {
    // Switched before the list is activated, so the switch is in edit mode from its first use.
    Engine::Application::SetIsPlaying(false);
    list->SetActive(true);
    // An animation is present, yet the order is checked straight after ChangeState with no time
    // passing in between, so edit mode must not wait for it.
    stateSwitch->data.animationLibrary.animations.push_back(Animation("*", "*", 1));
    stateSwitch->ChangeState("last");
    EXPECT_EQ(Order(), "bca") << "instant while not playing";
    // A second use builds the registration again; if it were appended to the first, the count
    // would exceed the ten default kinds plus one.
    stateSwitch->ChangeState("last");
    EXPECT_EQ(stateSwitch->data.AllParameterTypes().size(), kDefaultKinds.size() + 1) << "registered afresh, not twice";
    stateSwitch->ChangeState("first");
    EXPECT_EQ(Order(), "abc");
    // Set through a static call and not tied to this test's objects, so it is put back for the
    // tests that follow.
    Engine::Application::SetIsPlaying(true);
}

} // namespace
