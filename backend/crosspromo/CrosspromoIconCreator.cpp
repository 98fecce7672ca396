/*
 * Builds the icon in two steps: Spawn instantiates the template, wires the tap callback and header
 * text, then sizes and places it; SetTexture then puts the downloaded picture on it. spawnedIcon_
 * links the two steps and is what Dispose destroys. The code finds its parts in the template by
 * component type and by the name "Icon", so a replacement template has to offer the same ones.
 * RegisterDefaultTemplate supplies a plain template that does.
 */
#include "backend/crosspromo/CrosspromoIconCreator.h"

#include <algorithm>

#include "backend/crosspromo/CrosspromoIconDragger.h"
#include "backend/crosspromo/UIUtils.h"
#include "engine/animation/Animator.h"
#include "engine/app/Resources.h"
#include "engine/app/Screen.h"
#include "engine/base/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace ZevCommon::Crosspromo {

CrosspromoIconCreator::CrosspromoIconCreator(const Engine::Ref<Engine::Canvas>& canvas, Engine::Vector2 percentPosOnScreen,
                                             const std::string& headerText, const Engine::Ref<Engine::Texture2D>& texture,
                                             CrosspromoClickCallback onClick) {
    Spawn(canvas, percentPosOnScreen, headerText, std::move(onClick));
    // Spawn leaves spawnedIcon_ empty when the template or canvas is missing, and SetTexture uses
    // it without a test of its own.
    if (spawnedIcon_) SetTexture(texture);
}

void CrosspromoIconCreator::Dispose() {
    if (spawnedIcon_) Engine::Object::Destroy(spawnedIcon_);
    // Clearing the reference makes a second Dispose do nothing.
    spawnedIcon_ = {};
}

Engine::Ref<Engine::SceneObject> CrosspromoIconCreator::GetTemplate() {
    return Engine::Resources::LoadTemplate(TEMPLATE_PATH_IN_RESOURCES);
}

void CrosspromoIconCreator::Spawn(const Engine::Ref<Engine::Canvas>& canvas, Engine::Vector2 percentPosOnScreen,
                                  const std::string& headerText, CrosspromoClickCallback onClick) {
    const auto iconTemplate = GetTemplate();
    if (!iconTemplate) {
        Engine::Debug::LogWarning(std::string("CrosspromoIconCreator: the icon template was not found at ") +
                                  TEMPLATE_PATH_IN_RESOURCES);
        return;
    }
    if (!canvas) {
        Engine::Debug::LogWarning("CrosspromoIconCreator: there is no canvas to show the icon on");
        return;
    }
    spawnedIcon_ = Engine::Object::Instantiate(iconTemplate, canvas->transform(), false);
    // The dragger is what turns a press into a click, so a template without one still shows an
    // icon, but taps on it never reach onClick.
    if (auto dragger = spawnedIcon_->GetComponent<CrosspromoIconDragger>()) dragger->onClick = std::move(onClick);
    if (auto header = spawnedIcon_->GetComponentInChildren<Engine::TextLabel>(true)) header->SetText(headerText);

    auto rect = spawnedIcon_->rectTransform();
    if (!rect) {
        Engine::Debug::LogWarning("CrosspromoIconCreator: the icon template has no layout rectangle");
        // The icon stays spawned at the template's own size and place, and the constructor still
        // gives it the picture.
        return;
    }
    // Dividing by the canvas scale factor turns screen pixels into canvas units. On a 1920 x 1080
    // screen with a scale factor of 2 the side is 1920 * 0.17 / 2 = 163.2 units, so a template 100
    // units wide gets a horizontal scale of 1.632. Width and height are scaled separately, so a
    // template that is not square is stretched into a square.
    const float side = static_cast<float>(std::max(Engine::Screen::width(), Engine::Screen::height())) *
                       ICON_PERCENT_SIZE / canvas->scaleFactor();
    const auto size = rect->rect();
    rect->SetLocalScale(Engine::Vector3(side / size.width(), side / size.height(), 0));
    UIUtils::FitOnScreen(rect, percentPosOnScreen, 100, 0.01f);
}

Engine::Ref<Engine::Transform> CrosspromoIconCreator::FindChildRecursively(const Engine::Ref<Engine::Transform>& node,
                                                                           const std::string& name) {
    // All direct children are compared before any descent, so a direct child wins over a deeper
    // one of the same name. Below that the search finishes one child's whole subtree before the
    // next: with children A and B, a match at A/x/Icon is returned before one at B/Icon.
    for (int i = 0; i < node->childCount(); ++i)
        if (auto child = node->GetChild(i); child->name() == name) return child;
    for (int i = 0; i < node->childCount(); ++i)
        if (auto found = FindChildRecursively(node->GetChild(i), name)) return found;
    return {};
}

void CrosspromoIconCreator::SetTexture(const Engine::Ref<Engine::Texture2D>& texture) {
    const auto icon = FindChildRecursively(spawnedIcon_->transform(), "Icon");
    if (!icon) {
        Engine::Debug::LogWarning("CrosspromoIconCreator: the icon has no \"Icon\" element for the picture");
        return;
    }
    const auto image = icon->GetComponentInChildren<Engine::Image>(true);
    if (!image) {
        Engine::Debug::LogWarning("CrosspromoIconCreator: the \"Icon\" element has no image for the picture");
        return;
    }
    // Without a texture the image keeps whatever the template gave it.
    if (!texture) return;
    // The rectangle spans the full width and height of the texture, so the whole picture is shown.
    image->SetSprite(Engine::Sprite::Create(
        texture, Engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        Engine::Vector2(0, 0), 100));
}

void CrosspromoIconCreator::RegisterDefaultTemplate() {
    Engine::Resources::RegisterTemplate(TEMPLATE_PATH_IN_RESOURCES, [] {
        auto root = Engine::SceneObject::CreateUI("CrosspromoIcon");
        root->rectTransform()->SetSizeDelta(Engine::Vector2(100, 100));
        root->AddComponent<CrosspromoIconDragger>();

        // The tap area has to be created first, because CrosspromoIconDragger tests presses
        // against child 0 of the root.
        auto tapArea = Engine::SceneObject::CreateUI("TapArea", root->transform());
        auto tapRect = tapArea->rectTransform();
        // Anchors from 0 to 1 with no extra size make the tap area cover the whole root and scale
        // with it.
        tapRect->SetAnchorMin(Engine::Vector2(0, 0));
        tapRect->SetAnchorMax(Engine::Vector2(1, 1));
        tapRect->SetSizeDelta(Engine::Vector2(0, 0));
        tapArea->AddComponent<Engine::Image>();

        auto header = Engine::SceneObject::CreateUI("Header", root->transform());
        // The label and the picture take no raycasts, so they do not catch a press meant for the
        // tap area beneath them.
        header->AddComponent<Engine::TextLabel>()->SetRaycastTarget(false);

        auto icon = Engine::SceneObject::CreateUI("Icon", root->transform());
        // The image sits one level below "Icon"; SetTexture finds the named element first and then
        // looks for an image from there.
        auto picture = Engine::SceneObject::CreateUI("Picture", icon->transform());
        picture->AddComponent<Engine::Image>()->SetRaycastTarget(false);

        auto controller = Engine::Object::Create<Engine::AnimatorController>();
        // The dragger sets these parameters by name, so "hold" and "open" must match the strings
        // used there.
        controller->parameters.push_back({"hold", Engine::AnimatorControllerParameterType::Bool});
        controller->parameters.push_back({"open", Engine::AnimatorControllerParameterType::Trigger});
        Engine::AnimatorControllerLayer layer;
        Engine::AnimatorState idle;
        idle.name = "Idle";
        idle.loop = true;
        Engine::AnimatorState held;
        held.name = "Held";
        held.loop = true;
        Engine::AnimatorState open;
        open.name = "Open";
        // Idle and Held follow "hold" back and forth, and "open" leads from either one to Open.
        // The transitions name their target states by text, so renaming a state means changing
        // these strings too.
        idle.transitions.push_back({"Held", {{Engine::AnimatorConditionMode::If, "hold"}}});
        idle.transitions.push_back({"Open", {{Engine::AnimatorConditionMode::If, "open"}}});
        held.transitions.push_back({"Idle", {{Engine::AnimatorConditionMode::IfNot, "hold"}}});
        held.transitions.push_back({"Open", {{Engine::AnimatorConditionMode::If, "open"}}});
        // Open returns to Idle without testing a parameter.
        open.transitions.push_back({"Idle", {}, true, 1});
        layer.states = {idle, held, open};
        controller->layers.push_back(layer);
        auto animation = Engine::SceneObject::CreateUI("Animation", root->transform());
        animation->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
        return root;
    });
}

} // namespace ZevCommon::Crosspromo
