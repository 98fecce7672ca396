#pragma once
// The styles the immediate-mode GUI uses when a call names none. The skin's styles start with light
// text (as on a dark panel) at the font's own size.
#include "engine/gui/GuiStyle.h"

namespace Engine {

class GuiSkin {
public:
    GuiSkin();

    GuiStyle box;
    GuiStyle label;
    GuiStyle textField;
    GuiStyle toggle;
    GuiStyle button;
};

} // namespace Engine
