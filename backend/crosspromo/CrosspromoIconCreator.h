#pragma once
// Makes the cross-promotion icon from the template at TEMPLATE_PATH_IN_RESOURCES under a canvas, scales
// it to ICON_PERCENT_SIZE of the screen's longer side, keeps it on screen (UIUtils::FitOnScreen with
// 100 tries of 0.01) and shows the picture on the first image at or below the element named "Icon".
// A missing template, canvas, "Icon" element or image is a warning: no icon, or no picture.
#include <string>

#include "backend/crosspromo/CrosspromoCallbacks.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace ZevCommon::Crosspromo {

class CrosspromoIconCreator {
public:
    static constexpr const char* TEMPLATE_PATH_IN_RESOURCES = "Crosspromo/IconTemplate";
    static constexpr float ICON_PERCENT_SIZE = 0.17f;

    CrosspromoIconCreator(const Engine::Ref<Engine::Canvas>& canvas, Engine::Vector2 percentPosOnScreen,
                          const std::string& headerText, const Engine::Ref<Engine::Texture2D>& texture,
                          CrosspromoClickCallback onClick);
    CrosspromoIconCreator(const CrosspromoIconCreator&) = delete;
    CrosspromoIconCreator& operator=(const CrosspromoIconCreator&) = delete;

    // Destroys the icon.
    void Dispose();
    const Engine::Ref<Engine::SceneObject>& spawnedIcon() const { return spawnedIcon_; }

    // The module's plain template (a root with the dragger; a tap area as its first child; a header
    // label; "Icon" with an image; an animator with the boolean "hold" and the trigger "open"),
    // registered at TEMPLATE_PATH_IN_RESOURCES. The controller and the test component register it
    // when they awake; tests may register their own afterwards.
    static void RegisterDefaultTemplate();
    static Engine::Ref<Engine::SceneObject> GetTemplate();
    // The node's direct child of that name, else each child in order, recursively; none without one.
    static Engine::Ref<Engine::Transform> FindChildRecursively(const Engine::Ref<Engine::Transform>& node,
                                                                const std::string& name);

private:
    void Spawn(const Engine::Ref<Engine::Canvas>& canvas, Engine::Vector2 percentPosOnScreen,
               const std::string& headerText, CrosspromoClickCallback onClick);
    void SetTexture(const Engine::Ref<Engine::Texture2D>& texture);

    Engine::Ref<Engine::SceneObject> spawnedIcon_;
};

} // namespace ZevCommon::Crosspromo
