/*
 * Turns each control call into a GuiCall and hands it to GuiRecorder, which settles the answer as
 * it records. Overloads without a style take theirs from the shared skin and go on to the styled
 * ones. Box and Label return nothing; the other controls read their answer back from the last
 * recorded call, so the reading must directly follow the recording.
 */
#include "engine/gui/Gui.h"

#include "engine/gui/GuiRecorder.h"

namespace Engine {

namespace {

// Leaves value, result and resultText at their defaults; Toggle sets value itself before
// recording.
GuiCall Call(GuiControl control, const Rect& position, const std::string& text, const GuiStyle& style) {
    GuiCall call;
    call.control = control;
    call.position = position;
    call.text = text;
    call.style = style;
    return call;
}

} // namespace

GuiSkin& Gui::skin() { return GuiRecorder::Skin(); }

void Gui::Box(const Rect& position, const std::string& text) { Box(position, text, skin().box); }
void Gui::Box(const Rect& position, const std::string& text, const GuiStyle& style) {
    GuiRecorder::Record(Call(GuiControl::Box, position, text, style));
}

void Gui::Label(const Rect& position, const std::string& text) { Label(position, text, skin().label); }
void Gui::Label(const Rect& position, const std::string& text, const GuiStyle& style) {
    GuiRecorder::Record(Call(GuiControl::Label, position, text, style));
}

std::string Gui::TextField(const Rect& position, const std::string& text) {
    return TextField(position, text, skin().textField);
}
std::string Gui::TextField(const Rect& position, const std::string& text, const GuiStyle& style) {
    GuiRecorder::Record(Call(GuiControl::TextField, position, text, style));
    // Record appends, so back() is this very call, holding the scripted text or else the text
    // passed in.
    return GuiRecorder::calls().back().resultText;
}

bool Gui::Toggle(const Rect& position, bool value, const std::string& text) {
    return Toggle(position, value, text, skin().toggle);
}
bool Gui::Toggle(const Rect& position, bool value, const std::string& text, const GuiStyle& style) {
    GuiCall call = Call(GuiControl::Toggle, position, text, style);
    // Must be set before recording: a scripted click answers with the opposite of this value.
    call.value = value;
    GuiRecorder::Record(std::move(call));
    return GuiRecorder::calls().back().result;
}

bool Gui::Button(const Rect& position, const std::string& text) { return Button(position, text, skin().button); }
bool Gui::Button(const Rect& position, const std::string& text, const GuiStyle& style) {
    GuiRecorder::Record(Call(GuiControl::Button, position, text, style));
    return GuiRecorder::calls().back().result;
}

} // namespace Engine
