#pragma once
// The look of an immediate-mode GUI control (engine/gui/Gui.h): a copyable value. Headless nothing is
// drawn; the style goes into the record of each call so tests can read it.
#include <string>
#include <utility>

#include "engine/math/Color.h"

namespace Engine {

struct GuiStyleState {
    Color textColor = Color::black();
};

class GuiStyle {
public:
    // A new plain style: no name, the font's own size, black text.
    GuiStyle() = default;
    explicit GuiStyle(std::string name_) : name(std::move(name_)) {}

    std::string name;
    // 0 uses the font's own size.
    int fontSize = 0;
    GuiStyleState normal;
};

} // namespace Engine
