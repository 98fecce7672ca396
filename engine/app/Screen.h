#pragma once
// The screen the game draws to: its size in pixels and its safe area. Headless there is no display;
// tests and the runner set the resolution (1920 x 1080 by default), and the reset between tests
// restores it.
#include "engine/math/Rect.h"

namespace Engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

class Screen {
public:
    // The display mode: the screen size at 60 Hz.
    static Resolution currentResolution() { return {width_, height_, 60}; }
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    // The area not covered by notches and rounded corners, in pixels from the bottom-left corner; the
    // whole screen unless set.
    static Rect safeArea();

    // Also resets the safe area to the whole screen. Sizes below 1 pixel are taken as 1.
    static void SetResolution(int width, int height);
    static void SetSafeArea(const Rect& area);
    static void SetDpi(float dpi);

    // Engine use: the values of a fresh start.
    static void ResetForTests();

private:
    static inline int width_ = 1920;
    static inline int height_ = 1080;
    static inline float dpi_ = 160;
    static inline bool hasSafeArea_ = false;
    static inline Rect safeArea_;
};

} // namespace Engine
