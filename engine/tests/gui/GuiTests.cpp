/*
 * Runs a small immediate-mode panel through engine frames and checks the calls the recorder kept
 * for the latest GUI pass. Answers such as typed text, toggle clicks and button presses are queued
 * on the recorder first; the next pass hands them to the matching control, and the panel stores
 * what comes back in its own fields. The recorder and the skin are static state shared by the
 * tests, so the last test checks that an application reset puts both back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Gui.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

// A small developer panel of the kind the GUI serves: a titled box, an edited text, an optional
// second field behind a toggle, and a button.
class Panel : public Behaviour {
public:
    std::string host = "old.host";
    std::string auth;
    bool overrideAuth = false;
    bool draw = true;
    int connects = 0;
    GuiStyle text;

    void OnGUI() override {
        if (!draw) return;
        text.fontSize = 36;
        text.normal.textColor = Color::white();
        Gui::Box(Rect(10, 10, 400, 300), "Config: " + host);
        Gui::Label(Rect(20, 30, 100, 20), "host", text);
        // The returned text replaces the field's input for the next pass, so a typed answer sticks
        // although it is given just once.
        host = Gui::TextField(Rect(130, 30, 200, 20), host);
        overrideAuth = Gui::Toggle(Rect(20, 60, 100, 20), overrideAuth, "override auth");
        // The toggle's answer counts within the same pass: a click draws this second field at
        // once, and it then has text field index 1.
        if (overrideAuth) auth = Gui::TextField(Rect(130, 60, 200, 20), auth);
        if (Gui::Button(Rect(150, 250, 100, 30), "CONNECT")) ++connects;
    }
};

class GuiTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        panel = SceneObject::Create("panel")->AddComponent<Panel>();
    }
    Ref<Panel> panel;
};

std::vector<GuiControl> Controls() {
    std::vector<GuiControl> out;
    for (const auto& call : GuiRecorder::calls()) out.push_back(call.control);
    return out;
}

TEST_F(GuiTest, EachFrameRecordsItsPassWithRectanglesTextsAndStyles) {
    Frames(1);
    EXPECT_EQ(Controls(), (std::vector<GuiControl>{GuiControl::Box, GuiControl::Label, GuiControl::TextField,
                                                   GuiControl::Toggle, GuiControl::Button}));
    // The box is drawn before the text field runs, so its caption holds the host as it was when
    // the pass began.
    const GuiCall* box = GuiRecorder::Find(GuiControl::Box, "Config: old.host");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->position, Rect(10, 10, 400, 300));
    EXPECT_EQ(box->style.name, "box") << "the skin's style when none is given";
    const GuiCall* label = GuiRecorder::Find(GuiControl::Label, "host");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->style.fontSize, 36);
    EXPECT_EQ(label->style.normal.textColor, Color::white());
    EXPECT_EQ(label->style.name, "") << "a new plain style";

    Frames(1);
    EXPECT_EQ(GuiRecorder::calls().size(), 5u) << "a new pass, not appended to the last";
    panel->draw = false;
    Frames(1);
    EXPECT_TRUE(GuiRecorder::calls().empty());
    // The pass in which the panel drew nothing is counted too.
    EXPECT_EQ(GuiRecorder::passCount(), 3);
}

TEST_F(GuiTest, UnscriptedControlsAnswerWithWhatTheyWereGiven) {
    Frames(2);
    EXPECT_EQ(panel->host, "old.host");
    EXPECT_FALSE(panel->overrideAuth);
    EXPECT_EQ(panel->connects, 0);
}

TEST_F(GuiTest, ScriptedAnswersAreUsedOnceByTheMatchingControl) {
    // The number picks the text field by its order in the pass: 0 is the host, 1 the auth field.
    GuiRecorder::TypeText(0, "new.host");
    GuiRecorder::ClickToggle("override auth");
    Frames(1);
    EXPECT_EQ(panel->host, "new.host");
    EXPECT_TRUE(panel->overrideAuth);
    // A call is found by the text passed in, the old host, while resultText holds the answer it
    // returned.
    EXPECT_EQ(GuiRecorder::Find(GuiControl::TextField, "old.host")->resultText, "new.host");
    EXPECT_EQ(GuiRecorder::CallsOf(GuiControl::TextField).size(), 2u) << "the toggle is on from its own call on";

    GuiRecorder::TypeText(1, "secret-id");
    GuiRecorder::PressButton("CONNECT");
    GuiRecorder::PressButton("CANCEL"); // no such button: waits
    Frames(1);
    EXPECT_EQ(panel->host, "new.host") << "the field keeps the text written back to it";
    EXPECT_EQ(panel->auth, "secret-id");
    EXPECT_EQ(panel->connects, 1);
    EXPECT_TRUE(GuiRecorder::Find(GuiControl::Button, "CONNECT")->result);
    // The typed text and the CONNECT press are used up; the CANCEL press is the one left.
    EXPECT_EQ(GuiRecorder::pendingAnswers(), 1u);
    Frames(1);
    EXPECT_EQ(panel->connects, 1) << "a press counts in one pass only";
    EXPECT_TRUE(panel->overrideAuth);
}

TEST_F(GuiTest, ExtraPassesInOneFrameAndResetRestoresTheSkin) {
    Frames(1);
    // Starting a pass by hand empties the record, so it ends with 5 calls, not 10, and the count
    // goes from 1 to 2.
    GuiRecorder::BeginPass();
    GuiRecorder::PressButton("CONNECT");
    Behaviour::RunGuiPass();
    EXPECT_EQ(GuiRecorder::calls().size(), 5u);
    EXPECT_EQ(panel->connects, 1);
    EXPECT_EQ(GuiRecorder::passCount(), 2);

    GuiStyle copy = Gui::skin().button;
    copy.fontSize = 20;
    EXPECT_EQ(Gui::skin().button.fontSize, 0) << "a copy is a style of its own";
    Gui::skin().button.fontSize = 12;
    // Leaves an answer pending so that the reset below has one to drop.
    GuiRecorder::ClickToggle("never drawn");
    Application::ResetForTests();
    EXPECT_EQ(Gui::skin().button.fontSize, 0);
    EXPECT_EQ(GuiRecorder::pendingAnswers(), 0u);
    EXPECT_EQ(GuiRecorder::passCount(), 0);
}

} // namespace
