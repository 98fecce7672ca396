#pragma once
// What the immediate-mode GUI (engine/gui/Gui.h) was asked to draw, and the answers tests script for it.
//
// Passes. The frame loop begins a new GUI pass in each frame's layout phase, just before the OnGUI
// calls; a test that runs extra passes (Behaviour::RunGuiPass) begins each with BeginPass. calls()
// holds the calls of the current pass, so a frame whose OnGUI draws nothing leaves it empty.
//
// Answers. Each scripted answer is used by the first matching call made after it was scripted, and
// then dropped: a press by the first button with that text, a click by the first toggle with that text,
// typing by the text field at that position among a pass's text fields (0 the first).
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GuiSkin.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Rect.h"

namespace Engine {

enum class GuiControl { Box, Label, TextField, Toggle, Button };

struct GuiCall {
    GuiControl control = GuiControl::Box;
    Rect position;
    // The caption; for a text field the text it was given.
    std::string text;
    GuiStyle style;
    // A toggle's state as given, and the state or pressed flag the call returned.
    bool value = false;
    bool result = false;
    // The text a text field returned.
    std::string resultText;
};

class GuiRecorder {
public:
    static void BeginPass();
    // Passes begun since the last reset.
    static int passCount();
    static const std::vector<GuiCall>& calls();
    // The first call of the current pass of that kind with that text (caption, or a text field's given
    // text), or nullptr.
    static const GuiCall* Find(GuiControl control, std::string_view text);
    static std::vector<GuiCall> CallsOf(GuiControl control);

    static void PressButton(std::string text);
    static void ClickToggle(std::string text);
    static void TypeText(int textFieldIndex, std::string text);
    // Scripted answers not used yet.
    static std::size_t pendingAnswers();

private:
    friend class Gui;
    // Records the call, after filling in its answer.
    static void Record(GuiCall call);
    static GuiSkin& Skin();
};

} // namespace Engine
