#pragma once
#include <string>

namespace Tarsk::Systems {

// Marks a method for the editor's tools by name; nothing in the game reads it.
struct EditorMethod {
    explicit EditorMethod(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

} // namespace Tarsk::Systems
