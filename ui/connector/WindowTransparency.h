#pragma once
#include <memory>

#include "engine/base/Event.h"
#include "engine/scene/Fields.h"

namespace ZEV::LibraryConnector {

// A window's setting of whether the windows beneath show through, with an optional delay after which
// it signals once (the window manager then reads the windows' transparency again).
class WindowTransparency {
public:
    WindowTransparency();
    ~WindowTransparency();
    // Copies take the two settings only: listeners and the run-time state stay with the original.
    WindowTransparency(const WindowTransparency& other);
    WindowTransparency& operator=(const WindowTransparency& other);

    // Raised once when the delay has run out.
    Engine::Event<> transparencyChanged;

    bool IsTransparent() const { return isTransparent; }
    float TransparencyTime() const { return transparencyTime; }
    bool IsAfterTransparencyTime() const { return isAfterTransparencyTime; }

    // Without a delay (transparent, or a time of 0 or less) nothing happens; otherwise, after that
    // many seconds of game time, marks the time as passed and raises transparencyChanged. Not
    // cancellable; a setting destroyed meanwhile is left alone.
    void Run();

    bool isTransparent = false;
    float transparencyTime = 0;

    ENGINE_DECLARE_FIELDS(WindowTransparency)

private:
    bool isAfterTransparencyTime = false;
    // Points at this setting while it lives, so a delay that outlasts it does not touch it.
    std::shared_ptr<WindowTransparency*> life;
};

} // namespace ZEV::LibraryConnector
