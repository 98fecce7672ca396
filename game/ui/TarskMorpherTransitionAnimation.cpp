/*
 * Runs a window transition as one complex morph between the scene objects of the two windows. Run
 * resolves both windows, copies the serialised duration and easing to the morpher, picks the
 * direction from the transition type and returns the morph's task for the caller to await.
 */
#include "game/ui/TarskMorpherTransitionAnimation.h"

#include "game/ui/TarskMorpher.h"

namespace Tarsk::Code::TarskMorpher {

namespace {

Engine::Ref<Engine::SceneObject> ObjectOf(const ZEV::WindowManager::WindowRef& window) {
    // dynamic_cast gives null both for a null object and for one that is no component, so either
    // case ends in an empty reference.
    auto* component = dynamic_cast<Engine::Component*>(window.object());
    return component ? component->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

} // namespace

Engine::Task<> TarskMorpherTransitionAnimation::Run(ZEV::WindowManager::WindowRef source,
                                                    ZEV::WindowManager::WindowRef target,
                                                    ZEV::WindowManager::TransitionType type) {
    Engine::Ref<Engine::SceneObject> sourceObject = ObjectOf(source);
    Engine::Ref<Engine::SceneObject> targetObject = ObjectOf(target);
    if (!sourceObject || !targetObject) return Engine::Task<>::CompletedTask();
    TarskMorpher::ComplexMorpher morpher = TarskMorpher::CreateComplex(sourceObject, targetObject);
    // Duration, easing and mode are set before Morph, which does its setup immediately when
    // called.
    morpher.SetDuration(morphDuration);
    morpher.SetEasing(morphEasing);
    morpher.SetMode(type == ZEV::WindowManager::TransitionType::Add ? ZEV::ObjectMorpher::MorphMode::Normal
                                                                    : ZEV::ObjectMorpher::MorphMode::Reverse);
    // The complex morph sets everything up before its first wait.
    return morpher.Morph();
}

} // namespace Tarsk::Code::TarskMorpher

// The stored fields of TarskMorpherTransitionAnimation's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::TarskMorpher::TarskMorpherTransitionAnimation,
                             ZEV::WindowManager::MonoTransitionAnimation, morphDuration, morphEasing)
