/*
 * Holds the screen's size, dpi and safe area in static fields that the header's inline getters
 * read directly. Each setter first makes sure the reset hook exists and then writes, so whatever a
 * test changes is put back by ResetForTests.
 */
#include "engine/app/Screen.h"

#include <algorithm>

#include "engine/app/Application.h"

namespace Engine {

namespace {
// The reset hook is registered by the first change, so an untouched screen costs nothing.
void EnsureResetHook() {
    static const bool registered = [] {
        Application::AddResetHook(&Screen::ResetForTests);
        return true;
    }();
    (void)registered;
}
} // namespace

Rect Screen::safeArea() {
    return hasSafeArea_ ? safeArea_ : Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
}

void Screen::SetResolution(int width, int height) {
    EnsureResetHook();
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // The stored area was in pixels of the old size; set a new one after the resolution, not
    // before.
    hasSafeArea_ = false;
}

void Screen::SetSafeArea(const Rect& area) {
    EnsureResetHook();
    safeArea_ = area;
    hasSafeArea_ = true;
}

void Screen::SetDpi(float dpi) {
    EnsureResetHook();
    dpi_ = dpi;
}

void Screen::ResetForTests() {
    width_ = 1920;
    height_ = 1080;
    dpi_ = 160;
    hasSafeArea_ = false;
    safeArea_ = Rect();
}

} // namespace Engine
