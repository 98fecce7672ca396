#pragma once
// A component with an enabled flag and the life-cycle hooks the frame loop calls:
//   Awake        once, when its object is first active in a loaded scene (at AddComponent when it
//                already is; after the whole scene or copied tree is in place when it is built or
//                instantiated), also while the behaviour is disabled
//   OnEnable     each time it becomes enabled and its object active in hierarchy
//   Start        once, before its first Update (in the Update phase of the next frame it is enabled)
//   Update / LateUpdate   each frame while enabled, in the Update and LateUpdate phases
//   OnDisable    each time that ends (deactivation, disabling, destruction)
//   OnDestroy    when it or its object is destroyed, if it had awoken
//   OnApplicationQuit, OnTransformParentChanged (its object or an ancestor got a new parent),
//   OnTransformChildrenChanged (a child of its object was added, removed, moved to another sibling
//   index, activated or deactivated),
//   OnRectTransformDimensionsChange (its object's rectangle changed size), OnGUI (once per frame after
//   layout, and through RunGuiPass), OnDrawGizmos (through RunGizmosPass).
// Activation and deactivation reach the behaviours of a tree in hierarchy order (depth first, parent
// before children, components in order). While the application is not playing only behaviours that
// opted in (SetRunInEditMode) get any hook. A hook that throws is logged (Debug::LogException) and the
// frame goes on with the others.
// The frame passes visit only the behaviours that have the step: the base Update, LateUpdate and
// OnGUI take the behaviour out of that pass when they first run, so an override does not call them.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, its object active in hierarchy, in a loaded scene.
    bool isActiveAndEnabled() const;

    // Opt-in to get hooks while the application is not playing (edit mode).
    bool runInEditMode() const { return runInEditMode_; }
    void SetRunInEditMode(bool run) { runInEditMode_ = run; }

    // Runs the routine's first step now; fails (logged, empty handle) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    Behaviour* AsBehaviour() override { return this; }

    // OnGUI / OnDrawGizmos of every active and enabled behaviour in the loaded scenes, in scene order.
    static void RunGuiPass();
    static void RunGizmosPass();
    // The edit-mode validation hook (IValidateHandler, engine/scene/ValidateHandler.h) of every
    // behaviour of the loaded scenes, inactive ones included, in scene order; nothing while playing.
    static void RunValidatePass();

    ENGINE_DECLARE_FIELDS(Behaviour)

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnGUI();
    virtual void OnDrawGizmos() {}

private:
    friend class detail::SceneRuntime;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    bool enabled_ = true;
    bool runInEditMode_ = false;
    bool awoken_ = false;
    bool onEnabled_ = false; // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyCalled_ = false;
    // Per pass: the behaviour has no such step (its base hook ran), and its place in the pass's list.
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    bool noGui_ = false;
    std::size_t updateSlot_ = kNoSlot;
    std::size_t lateUpdateSlot_ = kNoSlot;
    std::size_t guiSlot_ = kNoSlot;
    // Its place in the start queue while queued.
    std::size_t startSlot_ = kNoSlot;
};

} // namespace Engine
