/*
 * Exercises a state switch that pushes per-state values onto named target objects. One test pins
 * the list of parameter kinds, and the others change the state by name and read the result on a
 * button, a text label and a lockit target. The switch is filled either directly or from JSON, in
 * both cases on an inactive panel that is activated before the first ChangeState. Values are keyed
 * by the state's index written as text, and a state without an entry takes the parameter's
 * default.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/ui/TextLabel.h"
#include "game/tests/ui/UiTestSupport.h"
#include "mvvm/tests/StateSwitchFixture.h"
#include "ui/connector/TextMeshProLockitTarget.h"

using Tarsk::Views::TarskButton;
using Tarsk::Views::StateSwitch::TarskButtonInteractableParameter;
using Tarsk::Views::StateSwitch::TarskStateSwitch;
using ZEV::StateSwitch::Testing::MakeParameter;

namespace {

class TarskStateSwitchTest : public Tarsk::Testing::UiTest {};

TEST_F(TarskStateSwitchTest, TheLibraryRegistersTheDefaultKindsThenTheThreeGameKinds) {
    auto object = Engine::SceneObject::CreateUI("panel");
    auto stateSwitch = object->AddComponent<TarskStateSwitch>();
    stateSwitch->Initialize();
    std::vector<std::pair<std::string, std::string>> kinds;
    for (const auto& list : stateSwitch->data.AllParameterTypes()) kinds.emplace_back(list->Name(), list->Description());
    // The comparison covers order as well as content, so a kind that is moved, renamed or added
    // fails here. The first strings double as the JSON keys of the parameter library, for example
    // "lockitTargets" in the last test.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"localPositions", "Local position"},
        {"localScale", "Local scale"},
        {"localEuler", "Local euler"},
        {"gameObjectActivityParameter", "Active"},
        {"graphicColors", "Color"},
        {"rectTransformWidths", "Rect width"},
        {"rectTransformHeights", "Rect height"},
        {"rectTransformPivots", "Rect pivot"},
        {"canvasGroupAlphas", "Canvas group alpha"},
        {"anchoredPositions", "Anchored positions"},
        {"textLabelTexts", "Text label"},
        {"lockitTargets", "Lockit"},
        {"tarskButtonInteractable", "Tarsk button interactable"},
    };
    EXPECT_EQ(kinds, expected);
}

// A second switch that only sets the button's interactable flag turns the button's own switch.
TEST_F(TarskStateSwitchTest, AStateThatClearsInteractableShowsTheButtonDisabled) {
    auto button = Button();
    auto panel = Panel("panel");
    // Keeps the panel inactive until states, target and parameter are all in place, so activation
    // finds complete data.
    panel->SetActive(false);
    auto lock = panel->AddComponent<TarskStateSwitch>();
    lock->data.states = ZEV::Base::SerializableList<std::string>({"open", "locked"});
    lock->data.isNewVersion = true;
    lock->data.targetLibrary.data.Set("button", button->sceneObject());
    // "1" is the index of "locked" in {"open", "locked"}. "open" has index 0 and no entry, so it
    // falls back to the default true, which is why going back enables the button again.
    lock->data.parameterLibrary.tarskButtonInteractable.push_back(
        MakeParameter<TarskButtonInteractableParameter, bool>("button", true, {{"1", false}}));
    panel->SetActive(true);

    lock->ChangeState("locked");
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(Shown(button), "disabled");
    lock->ChangeState("open");
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(Shown(button), "normal");

    // A state stores the button's own flag.
    button->SetInteractable(false);
    // Runs the other way round: the button's current flag is read into the entry for state 0,
    // which had none before. The flag was just cleared, so the stored value is false although the
    // default is true.
    lock->data.parameterLibrary.tarskButtonInteractable[0].LoadValueForState("0");
    EXPECT_FALSE(lock->data.parameterLibrary.tarskButtonInteractable[0].values["0"].Value());
}

TEST_F(TarskStateSwitchTest, AuthoredDataWithTheThreeGameKindsLoadsAndApplies) {
    auto button = Button();
    auto panel = Panel("panel");
    panel->SetActive(false);
    auto caption = Engine::SceneObject::CreateUI("caption", panel->transform())->AddComponent<Engine::TextLabel>();
    auto titleObject = Engine::SceneObject::CreateUI("title", panel->transform());
    titleObject->AddComponent<Engine::TextLabel>();
    auto title = titleObject->AddComponent<ZEV::LibraryConnector::Code::TextMeshProLockitTarget>();
    auto stateSwitch = panel->AddComponent<TarskStateSwitch>();
    // Writes an object reference in the JSON form the field loader reads: an object with id 42
    // becomes {"instanceID": 42}. The closing brace is appended last because the id is known only
    // at run time.
    auto ref = [](const Engine::Ref<Engine::SceneObject>& o) {
        std::string text = R"({"instanceID": )";
        text += std::to_string(o->GetInstanceID());
        text += "}";
        return text;
    };
    // The text is joined from pieces around the three references, so each piece must end and begin
    // with matching braces and commas. Each targetName further down has to equal a key in
    // targetLibrary, or the parameter has no object to act on.
    std::string json = R"({"data": {
        "states": {"innerList": ["idle", "busy"]},
        "targetLibrary": {"data": {"data": [
            {"key": "caption", "value": )";
    json += ref(caption->sceneObject());
    json += R"(}, {"key": "title", "value": )";
    json += ref(titleObject);
    json += R"(}, {"key": "button", "value": )";
    json += ref(button->sceneObject());
    json += R"(}]}},
        "parameterLibrary": {
            "textLabelTexts": [{"targetName": "caption", "defaultValue": {"value": "ready"},
                                "values": {"data": [{"key": "1", "value": {"value": "wait"}}]}}],
            "lockitTargets": [{"targetName": "title", "defaultValue": {"value": "{:IDLE}"},
                               "values": {"data": [{"key": "1", "value": {"value": "{:BUSY}"}}]}}],
            "tarskButtonInteractable": [{"targetName": "button", "defaultValue": {"value": true},
                                         "values": {"data": [{"key": "1", "value": {"value": false}}]}}]},
        "isNewVersion": true}})";
    // Overwrites the fields of the existing component, and does so before activation for the same
    // reason as in the test above.
    Engine::Fields::FromJsonOverwrite(Engine::Fields::Parse(json), *stateSwitch);
    panel->SetActive(true);

    // "busy" is index 1, so all three "1" entries apply together. "idle" is index 0 without
    // entries, so the later change brings back the three defaults.
    stateSwitch->ChangeState("busy");
    EXPECT_EQ(caption->text(), "wait");
    // The lockit target reports the key it was given, braces included, and not a looked-up text.
    EXPECT_EQ(title->Text(), "{:BUSY}");
    EXPECT_EQ(Shown(button), "disabled");
    stateSwitch->ChangeState("idle");
    EXPECT_EQ(caption->text(), "ready");
    EXPECT_EQ(title->Text(), "{:IDLE}");
    EXPECT_EQ(Shown(button), "normal");
}

} // namespace
