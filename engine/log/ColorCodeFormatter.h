#pragma once
// Wraps a text in the terminal colour code of its level (remote consoles show it coloured):
// Trace grey, Debug plain, Info cyan, Warn yellow, Error red, Fatal magenta.
#include <string>

#include "engine/log/LogLevel.h"

namespace Engine {

class ColorCodeFormatter {
public:
    std::string Format(LogLevel level, const std::string& text) const;
};

} // namespace Engine
