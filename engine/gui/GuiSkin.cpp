/*
 * Names each of the skin's five styles and replaces their default black text with light grey.
 */
#include "engine/gui/GuiSkin.h"

namespace Engine {

GuiSkin::GuiSkin() : box("box"), label("label"), textField("textfield"), toggle("toggle"), button("button") {
    const Color light(0.9f, 0.9f, 0.9f, 1);
    for (GuiStyle* style : {&box, &label, &textField, &toggle, &button}) style->normal.textColor = light;
}

} // namespace Engine
