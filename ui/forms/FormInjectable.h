#pragma once
#include <array>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "ui/forms/FormInjector.h"

namespace ZEV::Forms {

// Lays a rectangle (its own unless set) over the rectangle of a FormInjector: anchors (0, 0) and the
// injector's corners measured from the world origin in the enclosing canvas's scale and rotation, which
// for a full-screen canvas centred on the screen is from the screen's lower-left corner.
class FormInjectable : public Engine::Behaviour {
public:
    Engine::Ref<FormInjector> Injector() const { return injector; }
    // Also caches the injector's rectangle.
    void SetInjector(Engine::Ref<FormInjector> value);

    // Nothing without an injector rectangle or an enclosing canvas. The canvas is found once.
    void UpdateRectTransform();

    Engine::Ref<FormInjector> injector;
    Engine::Ref<Engine::RectTransform> injectorRect;
    Engine::Ref<Engine::RectTransform> destRect;
    Engine::Ref<Engine::Canvas> canvas;

    ENGINE_DECLARE_FIELDS(FormInjectable)

private:
    // Scratch space shared by all instances (main thread only).
    static inline std::array<Engine::Vector3, 4> worldCorners{};
    static inline std::array<Engine::Vector3, 4> localCorners{};
};

} // namespace ZEV::Forms
