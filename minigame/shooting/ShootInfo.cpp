/*
 * Writes a hit as one line of text. The damage goes through to_chars, so the locale can't change
 * its decimal point, and a hit without a prey leaves the id blank.
 */
#include "minigame/shooting/ShootInfo.h"

#include <charconv>

#include "engine/scene/SceneObject.h"

namespace Tarsk::Systems {

namespace {
const char* Flag(bool value) { return value ? "True" : "False"; }
} // namespace

std::string ShootInfo::ToString() const {
    char number[32];
    auto end = std::to_chars(number, number + sizeof number, damage).ptr;
    std::string text = "id: ";
    if (prey) text += prey->sceneObject()->name();
    text += " success: ";
    text += Flag(success);
    text += " damage: ";
    text.append(number, end);
    text += " weakpoint: ";
    text += Flag(hitInfo.hitWeakPoint);
    return text;
}

} // namespace Tarsk::Systems
