#pragma once
// The immediate-mode GUI for developer panels: controls drawn by calls made in a behaviour's OnGUI,
// each at a rectangle in screen pixels (x right, y down from the top-left corner) with a style.
//
// Headless nothing is drawn: every call is recorded for the current GUI pass and its answer (a text
// field's text, a toggle's state, whether a button was pressed) comes from what a test scripted
// through engine/gui/GuiRecorder.h; without a script a text field returns the text it was given, a toggle
// its state, and a button false.
#include <string>

#include "engine/gui/GuiSkin.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Rect.h"

namespace Engine {

class Gui {
public:
    // The skin the calls without a style use; Application::ResetForTests restores it.
    static GuiSkin& skin();

    static void Box(const Rect& position, const std::string& text);
    static void Box(const Rect& position, const std::string& text, const GuiStyle& style);
    static void Label(const Rect& position, const std::string& text);
    static void Label(const Rect& position, const std::string& text, const GuiStyle& style);
    // Returns the field's text after this pass's editing.
    static std::string TextField(const Rect& position, const std::string& text);
    static std::string TextField(const Rect& position, const std::string& text, const GuiStyle& style);
    // Returns the toggle's state after this pass's clicks.
    static bool Toggle(const Rect& position, bool value, const std::string& text);
    static bool Toggle(const Rect& position, bool value, const std::string& text, const GuiStyle& style);
    // Returns true in the pass in which the button was pressed.
    static bool Button(const Rect& position, const std::string& text);
    static bool Button(const Rect& position, const std::string& text, const GuiStyle& style);
};

} // namespace Engine
