/*
 * Holds scenes as trees of objects and drives the hooks of the behaviours on them. Reconcile
 * compares what a behaviour should be with what it was last told and runs Awake, OnEnable or
 * OnDisable to close the gap; Enable then puts it in the pass lists and the start queue that the
 * frame hooks walk. Hooks may change the hierarchy at nearly every step, so walks go over
 * snapshots, lists keep null holes until no pass runs, and flags are set before the hook they
 * guard. Destroyed objects are marked at once but stay allocated in the graveyard until
 * FlushGraveyard. RunDeferred ends the frame's work with due destructions, then scene loads, then
 * that flush.
 */
#include "engine/scene/SceneRuntime.h"

#include <algorithm>
#include <optional>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/SmallBlocks.h"
#include "engine/time/PlayerLoop.h"
#include "engine/base/SnapshotBuffer.h"
#include "engine/time/Time.h"
#include "engine/tasks/Waits.h"

namespace Engine::detail {

namespace {
// Deferred destructions queued by the hooks of a destruction pass run in the same phase, up to this
// many passes; the rest wait for the next frame.
constexpr int kMaxDestroyPasses = 100;

// A transform's world placement, to put back after the hierarchy changed.
// A top-level transform with exactly the identity local values (a parking object such as a pool's).
bool IsIdentityRoot(const Transform& t) {
    const Vector3 p = t.localPosition(), s = t.localScale();
    const Quaternion r = t.localRotation();
    // The comparisons are exact. A rotation of (0, 0, 0, -1) turns nothing either, yet it fails
    // the test and takes the general path, which costs time but gives the same placement.
    return !t.ParentForPhysics() && p.x == 0 && p.y == 0 && p.z == 0 && r.x == 0 && r.y == 0 && r.z == 0 &&
           r.w == 1 && s.x == 1 && s.y == 1 && s.z == 1;
}

// The values are read in the constructor, so it must be built while the old parent is still in
// place; ApplyTo runs once the new parent is attached.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    explicit WorldPose(const Transform& t) : position(t.position()), rotation(t.rotation()), scale(t.lossyScale()) {}
    void ApplyTo(Transform& t, const Transform* parent) const {
        // A null parent means the transform is now a root.
        if (!parent || IsIdentityRoot(*parent)) {
            // The world values are the local ones (what the general path gives, up to the sign of zero).
            t.SetLocalPosition(position);
            t.SetLocalRotation(rotation);
            t.SetLocalScale(scale);
            return;
        }
        t.SetPosition(position);
        t.SetRotation(rotation);
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        // Turns a world scale into a local one, axis by axis: world 6 under a parent scale of 2
        // gives 3. Under a parent scale of 0 no local value can give the world one, so the world
        // value is kept instead of dividing by zero.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        t.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }
};

// Finds the entry by address and erases it; an object that is not in the list changes nothing. For
// a list of unique_ptr the erase also frees the object.
template <class Ptr>
void EraseOne(std::vector<Ptr>& list, const void* object) {
    auto it = std::find_if(list.begin(), list.end(), [object](const Ptr& p) { return p.get() == object; });
    if (it != list.end()) list.erase(it);
}
} // namespace

SceneRuntime& SceneRuntime::Get() {
    static SceneRuntime* runtime = new SceneRuntime(); // lives for the process: hooks point at it
    // Done on each call rather than once, because Reset clears the flag and the handler then has
    // to be added again.
    runtime->EnsureQuitHandler();
    return *runtime;
}

SceneRuntime::SceneRuntime() {
    // A scene exists from the start, so CreationScene has somewhere to put objects before the
    // first load.
    active_ = NewScene("Untitled", -1, SceneKind::Regular);
    Application::AddFrameHook(FramePhase::Update, 0, [this] { RunUpdate(); });
    Application::AddFrameHook(FramePhase::LateUpdate, 0, [this] { RunLateUpdate(); });
    Application::AddFrameHook(FramePhase::Layout, 1000, [this] { RunGuiPass(); });
    Application::AddFrameHook(FramePhase::DeferredDestroy, 0, [this] { RunDeferred(); });
    Application::AddResetHook([this] { Reset(); });
}

void SceneRuntime::EnsureQuitHandler() {
    // Keeps OnQuit from being added twice, which would run the quit hooks twice.
    if (quitHandler_) return;
    quitHandler_ = true;
    Application::quitting().Add([this] { OnQuit(); });
}

// ---- scenes ---------------------------------------------------------------------------------------

SceneData* SceneRuntime::NewScene(std::string name, int buildIndex, SceneKind kind) {
    auto scene = std::make_unique<SceneData>();
    // Handles keep counting up and Reset does not restart them, so a handle kept from before a
    // reset matches no later scene.
    scene->handle = nextSceneHandle_++;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    scene->kind = kind;
    // Taken before the move below empties the unique_ptr. The scene itself stays at this address
    // while scenes_ grows, which is why raw SceneData pointers can be kept.
    SceneData* raw = scene.get();
    if (kind == SceneKind::Regular)
        scenes_.push_back(std::move(scene));
    else if (kind == SceneKind::Persistent)
        persistent_ = std::move(scene);
    else
        templates_ = std::move(scene);
    return raw;
}

// Picks the scene for a new root object. Template creation wins over a scene under construction,
// and that wins over the active scene, so objects made by a build function land in the scene being
// built even when an additive load leaves another one active.
SceneData* SceneRuntime::CreationScene() {
    if (templateDepth > 0) return Templates();
    if (building_) return building_;
    return active_;
}

// Made on first use. It lives outside scenes_, so a Single load, which walks and clears scenes_,
// leaves it alone.
SceneData* SceneRuntime::Persistent() {
    if (!persistent_) NewScene("DontDestroyOnLoad", -1, SceneKind::Persistent);
    return persistent_.get();
}

SceneData* SceneRuntime::Templates() {
    if (!templates_) NewScene("Templates", -1, SceneKind::Templates);
    return templates_.get();
}

SceneData* SceneRuntime::FindScene(int handle) const {
    // Zero stands for no scene.
    if (handle == 0) return nullptr;
    for (const auto& s : scenes_)
        if (s->handle == handle) return s.get();
    if (persistent_ && persistent_->handle == handle) return persistent_.get();
    if (templates_ && templates_->handle == handle) return templates_.get();
    return nullptr;
}

// Lists the regular scenes in the order they were added, then the persistent one. Templates are
// left out, so searches and quit hooks do not reach them. The list holds raw pointers copied at
// this moment; scenes added later are not in it.
SceneOrder::SceneOrder(const SceneRuntime& runtime) : snapshot_(runtime.sceneOrders_) {
    for (const auto& s : runtime.scenes_) snapshot_.items.push_back(s.get());
    if (runtime.persistent_) snapshot_.items.push_back(runtime.persistent_.get());
}

SceneOrder SceneRuntime::SearchOrder() const {
    return SceneOrder(*this);
}

// The returned position is the build index that RequestLoad takes.
int SceneRuntime::AddBuildScene(std::string name, std::function<void()> build) {
    build_.push_back({std::move(name), std::move(build)});
    return static_cast<int>(build_.size()) - 1;
}

void SceneRuntime::RequestLoad(int buildIndex, LoadSceneMode mode) {
    // Checked here even when the load is put off, so the exception reaches the caller that passed
    // the bad index rather than the end of the frame.
    if (buildIndex < 0 || buildIndex >= BuildCount())
        throw ArgumentException("Scene with build index " + std::to_string(buildIndex) +
                                " is not in the build list");
    // Inside a frame, hooks and list walks may be in progress over the very objects a Single load
    // destroys. The load then waits for RunDeferred.
    if (Application::IsInFrame())
        pendingLoads_.emplace_back(buildIndex, mode);
    else
        PerformLoad(buildIndex, mode);
}

void SceneRuntime::PerformLoad(int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Every regular scene goes, roots in order; then the scene list is rebuilt.
        for (const auto& scene : scenes_) {
            // DestroyTree detaches the root from scene->roots, so the loop needs its own copy of
            // the list.
            auto roots = scene->roots;
            for (const auto& root : roots) DestroyTree(root.get());
        }
        scenes_.clear();
        // Its scene was just freed. The null holds until the new scene is made a few lines down.
        active_ = nullptr;
        Time::MarkSceneLoaded();
    }
    // A copy, not a reference: the build function may call AddBuildScene, which can move the
    // entries of build_ while this one is still running.
    const BuildEntry entry = build_[static_cast<std::size_t>(buildIndex)];
    SceneData* scene = NewScene(entry.name, buildIndex, SceneKind::Regular);
    // An additive load keeps the current active scene unless there is none.
    if (mode == LoadSceneMode::Single || !active_) active_ = scene;
    scene->building = true;
    // Saved so that a load performed from inside a build function gives the outer scene back to
    // CreationScene when it ends.
    SceneData* outer = building_;
    building_ = scene;
    try {
        // A build function that throws is logged, and the scene stays loaded with whatever it had
        // made by then.
        if (entry.build) entry.build();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    building_ = outer;
    scene->building = false;
    // The refresh comes after the whole scene is built, so an Awake hook can find objects that
    // were created after its own. The roots are copied because those hooks may add or remove some.
    auto roots = scene->roots;
    for (const auto& root : roots) Refresh(root.get());
    // Listeners hear of the scene once the refresh above has run the Awake and OnEnable hooks that
    // were due.
    sceneLoaded_.Invoke(HandleOf(scene), mode);
}

bool SceneRuntime::Unload(SceneData* scene) {
    // The last regular scene cannot be unloaded, which leaves a scene to become active below. The
    // persistent and template scenes are refused too.
    if (!scene || scene->kind != SceneKind::Regular || scenes_.size() < 2) return false;
    auto roots = scene->roots;
    for (const auto& root : roots) DestroyTree(root.get());
    // Compared before EraseOne frees the scene.
    bool wasActive = active_ == scene;
    EraseOne(scenes_, scene);
    if (wasActive) active_ = scenes_.front().get();
    return true;
}

// ---- objects --------------------------------------------------------------------------------------

std::shared_ptr<SceneObject> SceneRuntime::NewObject(std::string name, bool ui, std::size_t components) {
    // Objects and their transforms come from the small-block lists: windows and prey are made and
    // dropped by the hundred per hunt.
    auto object = std::allocate_shared<SceneObject>(SmallBlockAllocator<SceneObject>{});
    object->SetName(std::move(name));
    std::shared_ptr<Transform> transform;
    if (ui)
        transform = std::allocate_shared<RectTransform>(SmallBlockAllocator<RectTransform>{});
    else
        transform = std::allocate_shared<Transform>(SmallBlockAllocator<Transform>{});
    // The object owns its transform through components_; owner_ and transform_ are raw pointers
    // across that bond.
    transform->owner_ = object.get();
    object->transform_ = transform.get();
    object->components_.reserve(components);
    // The transform takes slot 0. AddComponent replaces it there, and CloneTree copies the other
    // components from slot 1 on.
    object->components_.push_back(std::move(transform));
    ++object->componentListVersion_;
    return object;
}

// Gives the object to its new owner, the parent's child list or the scene's roots, at the end of
// the list. With a parent, the scene argument is replaced by the parent's scene. The object must
// already be out of its old list, as a new object or one from Detach is.
void SceneRuntime::Attach(const std::shared_ptr<SceneObject>& object, SceneObject* parent, SceneData* scene) {
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
        scene = parent->scene_;
    } else {
        scene->roots.push_back(object);
    }
    // The whole subtree is updated, since each object keeps its own scene pointer.
    SetSceneOfTree(object.get(), scene);
    NotifyChildrenChanged(parent);
}

// The list that owns the object. A root is looked up through its scene, so scene_ must not be null
// for an object without a parent.
ObjectChildren& SceneRuntime::SiblingsOf(SceneObject* object) {
    if (object->parent_) return object->parent_->children_;
    return object->scene_->roots;
}

// Takes the object out of its sibling list and returns the ownership; dropping the result may free
// the object. It must be in that list. Its scene_ stays as it was until Attach sets it.
std::shared_ptr<SceneObject> SceneRuntime::Detach(SceneObject* object) {
    auto& siblings = SiblingsOf(object);
    auto it = std::find_if(siblings.begin(), siblings.end(), [object](const auto& p) { return p.get() == object; });
    // Moved out before the erase, which would otherwise release what may be the last strong
    // reference.
    std::shared_ptr<SceneObject> owned = std::move(*it);
    siblings.erase(it);
    SceneObject* parent = object->parent_;
    object->parent_ = nullptr;
    // The parent's hooks run here, while the object belongs to no list and only the local pointer
    // is sure to keep it alive.
    NotifyChildrenChanged(parent);
    return owned;
}

void SceneRuntime::SetSceneOfTree(SceneObject* root, SceneData* scene) {
    root->scene_ = scene;
    for (const auto& child : root->children_) SetSceneOfTree(child.get(), scene);
}

// Appends a parent before its children and siblings in order: A with children B and C, where B has
// child D, gives A, B, D, C. The output is not cleared first, so several roots can be gathered
// into one list.
void SceneRuntime::PreOrder(const SceneObject* root, std::vector<SceneObject*>& out) {
    out.push_back(const_cast<SceneObject*>(root));
    for (const auto& child : root->children_) PreOrder(child.get(), out);
}

void SceneRuntime::PreOrder(const SceneObject* root, ObjectList& out) {
    out.push_back(const_cast<SceneObject*>(root));
    for (const auto& child : root->children_) PreOrder(child.get(), out);
}

void SceneRuntime::SetParent(SceneObject* object, SceneObject* parent, bool worldPositionStays) {
    // An object that is on its way out stays where it is without complaint, while a destroyed
    // parent is an error of the caller.
    if (object->IsDestroyed() || object->destroying_) return;
    if (parent && (parent->IsDestroyed() || parent->destroying_))
        throw InvalidOperationException("Cannot set a destroyed object as the parent of '" + object->name() + "'");
    if (parent == object->parent_) return;
    // Walks up from the new parent. Meeting the object on the way, or at the first step when both
    // are the same, would close a loop that the recursive walks could not leave.
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == object)
            throw ArgumentException("Cannot make '" + object->name() + "' a child of itself or its descendant");

    Transform* t = object->transform_;
    // Between the scene's root and identity roots (a pool's parking object) the world values are the
    // local ones: they stay exactly as they are, with nothing to compute.
    auto identityFrame = [](const SceneObject* p) { return !p || IsIdentityRoot(*p->transform_); };
    std::optional<WorldPose> pose;
    // The pose is read before Detach because world values depend on the old parent. It stays empty
    // when the local values are to be kept, or when local and world values agree on both sides.
    if (worldPositionStays && !(identityFrame(object->parent_) && identityFrame(parent))) pose.emplace(*t);
    // An object that becomes a root stays in the scene it is in.
    SceneData* target = parent ? parent->scene_ : object->scene_;
    auto owned = Detach(object);
    Attach(owned, parent, target);
    t->MarkChanged();
    ++Transform::parentClock_;
    // An object at local x 3 under an unrotated, unscaled parent at x 2 stands at world x 5; made
    // a root, it gets local x 5 here. The hooks below run afterwards and see the final placement.
    if (pose) pose->ApplyTo(*t, parent ? parent->transform_ : nullptr);
    // One walk of the subtree serves the notice and the refresh unless a notice's hook ran (it may
    // have changed the hierarchy).
    PooledSnapshot<SceneObject*> objects(refreshObjects_);
    PreOrder(object, objects.items);
    if (NotifyParentChanged(objects.items)) {
        objects.items.clear();
        // Walked again because the first list may hold objects that a hook moved elsewhere, and
        // may miss those it added.
        PreOrder(object, objects.items);
    }
    RefreshObjects(objects.items);
    if (RectTransform* rect = t->AsRectTransform()) rect->ReapDimensionChanges();
}

Component* SceneRuntime::AddComponent(SceneObject* object, std::shared_ptr<Component> component) {
    if (object->IsDestroyed() || object->destroying_)
        throw InvalidOperationException("Cannot add a component to the destroyed object '" + object->name() + "'");
    // An object has exactly one transform, so adding another either returns the present one or,
    // for a RectTransform on a plain object, replaces it.
    if (auto* transform = dynamic_cast<Transform*>(component.get())) {
        RectTransform* rect = transform->AsRectTransform();
        Transform* old = object->transform_;
        // The component passed in is dropped here; callers must use the returned pointer, not the
        // one they made.
        if (!rect || old->AsRectTransform()) return old;
        // A plain object becomes a UI object: the rectangle takes over the transform's place and values.
        Vector3 position = old->localPosition();
        // These fields are copied straight across, but the position goes through its setter
        // further down, once the rectangle has its owner and its place in the object.
        rect->localRotation_ = old->localRotation_;
        rect->localScale_ = old->localScale_;
        rect->eulerHint_ = old->eulerHint_;
        rect->owner_ = object;
        std::shared_ptr<Component> previous = std::move(object->components_.front());
        object->components_.front() = component;
        ++object->componentListVersion_;
        object->transform_ = rect;
        rect->SetLocalPosition(position);
        rect->lastSize_ = rect->rect().size();
        // The replaced transform is marked destroyed but kept in the graveyard, so raw pointers to
        // it still point at an object until the next flush.
        MarkDestroyed(previous.get());
        graveyard_.push_back(std::move(previous));
        return rect;
    }
    // Asked before anything is changed, so an exception from it leaves the object as it was.
    component->CheckCanAddTo(*object);
    component->owner_ = object;
    object->components_.push_back(component);
    ++object->componentListVersion_;
    // On an active object this may run Awake and OnEnable before the caller gets the component
    // back.
    if (Behaviour* b = component->AsBehaviour()) Reconcile(b);
    return component.get();
}

// Takes shared ownership of an object that belongs to no scene. It is kept until DestroyNow or
// Reset moves it to the graveyard.
void SceneRuntime::Adopt(const std::shared_ptr<Object>& object) {
    if (dynamic_cast<Component*>(object.get()) || dynamic_cast<SceneObject*>(object.get()))
        throw ArgumentException("Scene objects and components are made with SceneObject::Create and AddComponent");
    assets_.push_back(object);
}

void SceneRuntime::DontDestroyOnLoad(Object* object) {
    SceneObject* so = dynamic_cast<SceneObject*>(object);
    // A component stands for the object it sits on.
    if (auto* c = dynamic_cast<Component*>(object)) so = c->owner_;
    if (!so) return;
    if (so->parent_) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects or components on root objects.");
        return;
    }
    // Objects already in the persistent scene need no move, and templates stay where they are.
    if (!so->scene_ || so->scene_->kind != SceneKind::Regular) return;
    SceneData* target = Persistent();
    auto owned = Detach(so);
    Attach(owned, nullptr, target);
}

// ---- life cycle -----------------------------------------------------------------------------------

bool SceneRuntime::IsLive(const SceneObject* object) {
    // Destruction has two stages: destroying_ covers the time while hooks still run, destroyed
    // what follows, when scene_ is null.
    return !object->IsDestroyed() && !object->destroying_ && object->scene_ && object->scene_->live();
}

bool SceneRuntime::HooksRun(const Behaviour* behaviour) {
    // Outside play mode hooks run just for behaviours that opted in.
    return Application::isPlaying() || behaviour->runInEditMode_;
}

// Runs a single hook and logs what it throws, so one failing behaviour does not stop the pass for
// the others. Callers set their flags beforehand, so an Awake that throws still counts as done and
// is not tried again.
void SceneRuntime::Call(Behaviour* behaviour, void (Behaviour::*hook)()) {
    try {
        (behaviour->*hook)();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

// Brings the behaviours of a whole tree in line with its current state, parents before children.
void SceneRuntime::Refresh(SceneObject* root) {
    // Hooks may refresh other objects from inside: the buffers nest.
    PooledSnapshot<SceneObject*> objects(refreshObjects_);
    PreOrder(root, objects.items);
    RefreshObjects(objects.items);
}

void SceneRuntime::RefreshObjects(const std::vector<SceneObject*>& objects) {
    PooledSnapshot<Component*> components(refreshComponents_);
    for (SceneObject* object : objects) {
        // A hook of an earlier object may have destroyed this one. Its memory is still there
        // thanks to the graveyard, so the flag can be read.
        if (object->IsDestroyed()) continue;
        components.items.clear();
        // Copied because hooks may add or remove components on this very object.
        for (const auto& c : object->components_) components.items.push_back(c.get());
        for (Component* c : components.items)
            if (Behaviour* b = c->AsBehaviour()) Reconcile(b);
        // Routines depend on the object being active, not on the behaviour being enabled:
        // disabling a behaviour on an active object leaves its routines running.
        if (!routines_.empty() && !EffectivelyActive(object))
            for (Component* c : components.items)
                if (Behaviour* b = c->AsBehaviour()) StopRoutines(b);
    }
}

// Compares the wanted state, object active and behaviour enabled, with onEnabled_ and runs the
// hooks for the difference. Calling it when nothing changed does nothing. A disabled behaviour on
// an active object still gets Awake, but no OnEnable.
void SceneRuntime::Reconcile(Behaviour* b) {
    if (b->IsDestroyed() || !HooksRun(b)) return;
    SceneObject* object = b->owner_;
    bool active = EffectivelyActive(object);
    if (active && !b->awoken_) {
        // Set before the hook, so an Awake that leads back here does not run itself a second time.
        b->awoken_ = true;
        Call(b, &Behaviour::Awake);
        // Awake may have destroyed the behaviour or deactivated its object, so both are looked at
        // afresh.
        if (b->IsDestroyed()) return;
        active = EffectivelyActive(object);
    }
    bool on = active && b->enabled_;
    if (on && !b->onEnabled_)
        Enable(b);
    else if (!on && b->onEnabled_)
        Disable(b);
}

// The behaviour remembers its own index through the member that slot points to, which makes adding
// twice harmless and removal free of a search.
void SceneRuntime::PassList::Add(Behaviour* b) {
    if (b->*slot != Behaviour::kNoSlot) return;
    b->*slot = items.size();
    items.push_back(b);
}

void SceneRuntime::PassList::Remove(Behaviour* b) {
    if (b->*slot == Behaviour::kNoSlot) return;
    // Leaves a hole instead of erasing: passes walk by index, and shifting the entries would make
    // them skip a behaviour. Other behaviours' slots also stay right.
    items[b->*slot] = nullptr;
    b->*slot = Behaviour::kNoSlot;
    ++holes;
}

void SceneRuntime::PassList::Compact() {
    if (holes == 0) return;
    // Closes the holes and renumbers: A, null, C becomes A, C, and C's slot goes from 2 to 1. No
    // walk by index may be in progress, since entries move.
    std::erase(items, nullptr);
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->*slot = i;
    holes = 0;
}

// Does not touch the slots stored in the behaviours, so it fits a list whose behaviours are gone,
// as in Reset after the trees are destroyed.
void SceneRuntime::PassList::Clear() {
    items.clear();
    holes = 0;
}

// The no... flags set by LeavePass outlast disabling, so a behaviour that left a pass is not
// listed for it when enabled again.
void SceneRuntime::List(Behaviour* b) {
    if (!b->noUpdate_) updateList_.Add(b);
    if (!b->noLateUpdate_) lateUpdateList_.Add(b);
    if (!b->noGui_) guiList_.Add(b);
}

void SceneRuntime::Unlist(Behaviour* b) {
    updateList_.Remove(b);
    lateUpdateList_.Remove(b);
    guiList_.Remove(b);
}

// Takes a behaviour out of one pass for good, also from inside that pass, since Remove only leaves
// a hole.
void SceneRuntime::LeavePass(Behaviour* b, Pass pass) {
    switch (pass) {
    case Pass::Update:
        b->noUpdate_ = true;
        updateList_.Remove(b);
        break;
    case Pass::LateUpdate:
        b->noLateUpdate_ = true;
        lateUpdateList_.Remove(b);
        break;
    case Pass::Gui:
        b->noGui_ = true;
        guiList_.Remove(b);
        break;
    }
}

// The state is complete before OnEnable runs, so a hook that disables its own behaviour finds
// everything in place to undo. Start is queued once; after it has run, enabling again skips the
// queue.
void SceneRuntime::Enable(Behaviour* b) {
    b->onEnabled_ = true;
    List(b);
    if (!b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        b->startSlot_ = startQueue_.size();
        startQueue_.push_back(b);
    }
    Call(b, &Behaviour::OnEnable);
}

// Leaves the lists before the hook runs. If Start has not come yet it is cancelled, and the next
// Enable queues it again.
void SceneRuntime::Disable(Behaviour* b) {
    b->onEnabled_ = false;
    Unlist(b);
    Unqueue(b);
    Call(b, &Behaviour::OnDisable);
}

// The queue entry is set to null rather than erased, which keeps the startSlot_ of the entries
// behind it right.
void SceneRuntime::Unqueue(Behaviour* b) {
    if (!b->startQueued_) return;
    b->startQueued_ = false;
    // A behaviour queued before the start pass began sits in the list being walked: the flag alone
    // takes it out of that one.
    if (b->startSlot_ < startQueue_.size() && startQueue_[b->startSlot_] == b) startQueue_[b->startSlot_] = nullptr;
    b->startSlot_ = Behaviour::kNoSlot;
}

// Tells the enabled behaviours in the list that an ancestor link changed. Returns true when there
// was someone to tell, and SetParent then takes its walk of the subtree as out of date.
bool SceneRuntime::NotifyParentChanged(const std::vector<SceneObject*>& objects) {
    PooledSnapshot<Behaviour*> targets(hookTargets_);
    for (SceneObject* object : objects)
        for (const auto& c : object->components_)
            if (Behaviour* b = c->AsBehaviour(); b && b->onEnabled_ && HooksRun(b)) targets.items.push_back(b);
    // An earlier hook may have disabled or destroyed a later target; both clear onEnabled_, so one
    // test covers them.
    for (Behaviour* b : targets.items)
        if (b->onEnabled_) Call(b, &Behaviour::OnTransformParentChanged);
    return !targets.items.empty();
}

void SceneRuntime::NotifyDimensionsChanged(SceneObject* object) {
    if (!EffectivelyActive(object)) return;
    PooledSnapshot<Behaviour*> targets(hookTargets_);
    for (const auto& c : object->components_)
        if (Behaviour* b = c->AsBehaviour(); b && b->onEnabled_ && HooksRun(b)) targets.items.push_back(b);
    for (Behaviour* b : targets.items)
        if (b->onEnabled_) Call(b, &Behaviour::OnRectTransformDimensionsChange);
}

void SceneRuntime::NotifyChildrenChanged(SceneObject* parent) {
    if (!parent || parent->components_.size() < 2) return; // the transform alone has no hook
    // The targets are gathered first because a hook may change the parent's component list while
    // it would be walked.
    PooledSnapshot<Behaviour*> targets(hookTargets_);
    for (const auto& c : parent->components_)
        if (Behaviour* b = c->AsBehaviour(); b && b->onEnabled_ && HooksRun(b)) targets.items.push_back(b);
    for (Behaviour* b : targets.items)
        if (b->onEnabled_) Call(b, &Behaviour::OnTransformChildrenChanged);
}

void SceneRuntime::RunPass(void (Behaviour::*hook)()) {
    SnapshotBuffer<Behaviour*> targets(passTargets_);
    SnapshotBuffer<SceneObject*> objects(passObjects_);
    // Gathers from a scene's trees in hierarchy order. The hooks run once the gathering is over,
    // so objects made by them are not reached in the same pass.
    auto collect = [&](const SceneData& scene) {
        for (const auto& root : scene.roots) {
            objects.items.clear();
            PreOrder(root.get(), objects.items);
            for (SceneObject* object : objects.items)
                for (const auto& c : object->components_)
                    if (Behaviour* b = c->AsBehaviour(); b && b->onEnabled_ && HooksRun(b)) targets.items.push_back(b);
        }
    };
    for (const auto& scene : scenes_) collect(*scene);
    if (persistent_) collect(*persistent_);
    for (Behaviour* b : targets.items)
        if (b->onEnabled_) Call(b, hook);
}

// The first part of a frame: Start for those waiting, then Update, then the routines, which
// therefore see the results of this frame's updates.
void SceneRuntime::RunUpdate() {
    // The queue is walked from a kept buffer, so enabling during the pass queues anew without
    // allocating once warm.
    SnapshotBuffer<Behaviour*> queue(startRun_);
    queue.items.swap(startQueue_);
    for (Behaviour* b : queue.items) {
        // Null entries were taken out by Unqueue before the swap. A cleared flag means the
        // behaviour was disabled or destroyed during this walk.
        if (!b || !b->startQueued_) continue;
        b->startQueued_ = false;
        b->startSlot_ = Behaviour::kNoSlot;
        if (!b->onEnabled_ || b->started_) continue;
        // A behaviour whose hooks may not run now goes back in the queue, so that Start still
        // comes once they may.
        if (!HooksRun(b)) {
            b->startQueued_ = true;
            b->startSlot_ = startQueue_.size();
            startQueue_.push_back(b);
            continue;
        }
        // Set before the call, so a Start that throws is not repeated.
        b->started_ = true;
        Call(b, &Behaviour::Start);
    }

    // By index up to the length at the start: behaviours enabled meanwhile wait for the next frame.
    ++iterating_;
    const std::size_t count = updateList_.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index each time, as a hook that enables a behaviour may make the vector move its
        // storage.
        Behaviour* b = updateList_.items[i];
        // A behaviour enabled by another's Start is already listed, but its own Start waits in the
        // new queue. The started_ test holds Update back until that has run.
        if (b && b->started_ && HooksRun(b)) Call(b, &Behaviour::Update);
    }
    --iterating_;
    RunRoutines();
}

void SceneRuntime::RunLateUpdate() {
    ++iterating_;
    const std::size_t count = lateUpdateList_.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = lateUpdateList_.items[i];
        if (b && b->started_ && HooksRun(b)) Call(b, &Behaviour::LateUpdate);
    }
    --iterating_;
    // Both walks are over here unless this pass runs inside another one. Compacting under an outer
    // walk would shift entries beneath its index.
    if (iterating_ == 0) {
        updateList_.Compact();
        lateUpdateList_.Compact();
    }
}

void SceneRuntime::RunGuiPass() {
    if (guiList_.live() == 0) {
        // Behaviours enabled and disabled between passes leave only holes: they go all the same.
        guiList_.Compact();
        return;
    }
    // The list is in the order of enabling, while OnGUI goes by hierarchy, so the targets are
    // copied and sorted. There is no started_ test: a behaviour can get OnGUI before its Start.
    SnapshotBuffer<Behaviour*> targets(passTargets_);
    for (Behaviour* b : guiList_.items)
        if (b && b->onEnabled_ && HooksRun(b)) targets.items.push_back(b);
    // What the hooks enable meanwhile waits for the next pass, what they disable or destroy is skipped.
    guiList_.Compact();
    SortBySceneOrder(targets.items);
    for (Behaviour* b : targets.items)
        if (b->onEnabled_) Call(b, &Behaviour::OnGUI);
}

// For component 3 of the second child of root 2 in scene 0 the key is 0, 2, 2, 0, 3. Component 1
// of that root itself has 0, 2, 0, 1 and comes first, because 0 is less than 2 in the third place.
void SceneRuntime::SortBySceneOrder(std::vector<Behaviour*>& behaviours) {
    if (behaviours.size() < 2) return;
    // Each behaviour's place as a key: its scene, its root, the child index (plus one) down to its
    // object, 0, its component index. The 0 puts an object's components before its children's.
    guiOrder_.clear();
    guiKeys_.clear();
    for (Behaviour* b : behaviours) {
        const std::size_t begin = guiKeys_.size();
        const SceneObject* object = b->owner_;
        // Climbs from the object to its root, so the child indexes come out deepest first; the
        // reverse further down puts them in order.
        for (const SceneObject* o = object; o->parent_; o = o->parent_) {
            const auto& siblings = o->parent_->children_;
            auto it = std::find_if(siblings.begin(), siblings.end(), [o](const auto& p) { return p.get() == o; });
            guiKeys_.push_back(static_cast<std::size_t>(it - siblings.begin()) + 1);
        }
        const SceneObject* root = object;
        while (root->parent_) root = root->parent_;
        const SceneData* scene = root->scene_;
        // A scene not found in scenes_, such as the persistent one, keeps this rank and sorts
        // after the regular scenes.
        std::size_t sceneRank = scenes_.size();
        for (std::size_t i = 0; i < scenes_.size(); ++i)
            if (scenes_[i].get() == scene) sceneRank = i;
        auto rootIt = std::find_if(scene->roots.begin(), scene->roots.end(), [root](const auto& p) { return p.get() == root; });
        guiKeys_.push_back(static_cast<std::size_t>(rootIt - scene->roots.begin()));
        guiKeys_.push_back(sceneRank);
        std::reverse(guiKeys_.begin() + static_cast<std::ptrdiff_t>(begin), guiKeys_.end());
        guiKeys_.push_back(0);
        const auto& components = object->components_;
        auto componentIt = std::find_if(components.begin(), components.end(), [b](const auto& p) { return p.get() == b; });
        guiKeys_.push_back(static_cast<std::size_t>(componentIt - components.begin()));
        // Keys of different lengths share one buffer, so an entry stores offsets. The pointer used
        // for sorting is taken after the loop, since the buffer may move while it grows.
        guiOrder_.push_back({b, begin, guiKeys_.size()});
    }
    const std::size_t* keys = guiKeys_.data();
    std::sort(guiOrder_.begin(), guiOrder_.end(), [keys](const OrderKey& a, const OrderKey& b) {
        return std::lexicographical_compare(keys + a.begin, keys + a.end, keys + b.begin, keys + b.end);
    });
    for (std::size_t i = 0; i < behaviours.size(); ++i) behaviours[i] = guiOrder_[i].behaviour;
}

// Reaches awoken behaviours on active objects, including disabled ones. The targets are gathered
// before the first hook, so what the hooks create gets no quit call.
void SceneRuntime::OnQuit() {
    std::vector<Behaviour*> targets;
    std::vector<SceneObject*> objects;
    for (SceneData* scene : SearchOrder())
        for (const auto& root : scene->roots) PreOrder(root.get(), objects);
    for (SceneObject* object : objects)
        if (EffectivelyActive(object))
            for (const auto& c : object->components_)
                if (Behaviour* b = c->AsBehaviour(); b && b->awoken_ && HooksRun(b)) targets.push_back(b);
    for (Behaviour* b : targets)
        if (!b->IsDestroyed()) Call(b, &Behaviour::OnApplicationQuit);
}

// ---- destruction ----------------------------------------------------------------------------------

void SceneRuntime::DestroyLater(const Ref<Object>& object, float delaySeconds) {
    // Stored as a point in time: asked at 10.0 with a delay of 2, the object is due at 12.0. A
    // negative delay counts as 0.
    pendingDestroy_.emplace_back(object, Time::timeAsDouble() + std::max(0.0f, delaySeconds));
}

void SceneRuntime::RunDeferred() {
    for (int pass = 0; pass < kMaxDestroyPasses && !pendingDestroy_.empty(); ++pass) {
        // The tolerance lets an object through whose time is missed by a rounding error.
        const double now = Time::timeAsDouble() + kDelayTolerance;
        std::vector<Ref<Object>> due;
        std::vector<std::pair<Ref<Object>, double>> later;
        for (auto& entry : pendingDestroy_) {
            if (entry.second <= now)
                due.push_back(std::move(entry.first));
            else
                later.push_back(std::move(entry));
        }
        // Put back before the first destruction, so what hooks queue is added behind the entries
        // still waiting and is looked at by the next pass.
        pendingDestroy_ = std::move(later);
        if (due.empty()) break;
        // The reference gives null when there is nothing left to destroy, for instance when the
        // same object was queued twice.
        for (const auto& r : due)
            if (Object* o = r.object()) DestroyNow(o);
    }
    // Loads come after the destructions and are moved out first, so a load that is put off again
    // while these run goes to the next frame.
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (const auto& [index, mode] : loads) PerformLoad(index, mode);
    // Last, so the hooks of the destructions and loads above have finished before memory goes.
    FlushGraveyard();
}

// Ends the second stage of destruction by dropping the references held since the objects were
// marked. It repeats because destructors may bury more objects.
void SceneRuntime::FlushGraveyard() {
    // Moved out first: a destructor may destroy or create objects.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

// Marks the object as gone without running a hook; callers run those before. The pass lists and
// the start queue hold raw pointers, so a behaviour must leave them here, before the graveyard can
// free it.
void SceneRuntime::MarkDestroyed(Object* object) {
    object->destroyed_ = true;
    UnregisterObject(object);
    if (auto* so = dynamic_cast<SceneObject*>(object)) so->scene_ = nullptr;
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (Behaviour* b = c->AsBehaviour()) {
            Unlist(b);
            Unqueue(b);
            b->onEnabled_ = false;
        }
    }
}

void SceneRuntime::DestroyNow(Object* object) {
    // Destroying twice or destroying nothing is allowed and does nothing.
    if (!object || object->IsDestroyed()) return;
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        DestroyTree(so);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponent(c);
    } else {
        auto it = std::find_if(assets_.begin(), assets_.end(), [object](const auto& p) { return p.get() == object; });
        MarkDestroyed(object);
        if (it != assets_.end()) {
            // Kept until the flush like scene objects are, so callers up the stack can still read
            // the destroyed flag.
            graveyard_.push_back(std::move(*it));
            assets_.erase(it);
        }
    }
}

void SceneRuntime::DestroyTree(SceneObject* root) {
    // Stops a hook that destroys its own tree, or part of it, from starting the work over.
    if (root->IsDestroyed() || root->destroying_) return;
    // Hooks may destroy other trees from inside: the buffers nest.
    PooledSnapshot<SceneObject*> walk(walkObjects_);
    std::vector<SceneObject*>& objects = walk.items;
    PreOrder(root, objects);
    // The whole tree is flagged before the first hook, so hooks cannot move its objects, add
    // components to them or destroy a branch on its own.
    for (SceneObject* o : objects) o->destroying_ = true;
    PooledSnapshot<Behaviour*> hooked(walkBehaviours_);
    std::vector<Behaviour*>& behaviours = hooked.items;
    for (SceneObject* o : objects)
        for (const auto& c : o->components_)
            if (Behaviour* b = c->AsBehaviour()) behaviours.push_back(b);
    // OnDisable runs for the whole tree before the first OnDestroy, so an OnDestroy finds no
    // behaviour from the list still enabled.
    for (Behaviour* b : behaviours) {
        StopRoutines(b);
        if (b->onEnabled_) Disable(b);
    }
    for (Behaviour* b : behaviours) {
        // A behaviour that never woke gets no OnDestroy. The flag goes up first, so a hook that
        // destroys this component through DestroyComponent does not bring a second call.
        if (b->awoken_ && !b->destroyCalled_) {
            b->destroyCalled_ = true;
            Call(b, &Behaviour::OnDestroy);
        }
    }
    std::shared_ptr<SceneObject> owned;
    // A tree that was never attached to a scene is in no list to be taken from.
    if (root->scene_) owned = Detach(root);
    objects.clear();
    PreOrder(root, objects); // with anything the hooks added
    // Marking waits until the hooks above are done, so they still see objects that are not yet
    // destroyed.
    for (SceneObject* o : objects) {
        for (const auto& c : o->components_) MarkDestroyed(c.get());
        MarkDestroyed(o);
    }
    // The root owns its children, so this one entry keeps the whole tree allocated until the
    // flush.
    if (owned) graveyard_.push_back(std::move(owned));
}

void SceneRuntime::DestroyComponent(Component* component) {
    SceneObject* object = component->owner_;
    // The rest of the code reads transform_ without a test, so a transform goes just with its
    // object.
    if (dynamic_cast<Transform*>(component)) {
        Debug::LogError("Cannot destroy the Transform of '" + object->name() +
                        "'; destroy the scene object instead.");
        return;
    }
    if (Behaviour* b = component->AsBehaviour()) {
        StopRoutines(b);
        if (b->onEnabled_) Disable(b);
        if (b->awoken_ && !b->destroyCalled_) {
            b->destroyCalled_ = true;
            Call(b, &Behaviour::OnDestroy);
        }
    }
    // One of the hooks above may have destroyed the component already, and its list entry would be
    // gone.
    if (component->IsDestroyed()) return;
    auto& list = object->components_;
    // Searched after the hooks, which may have changed the list and made an earlier iterator
    // invalid.
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    MarkDestroyed(component);
    if (it != list.end()) {
        graveyard_.push_back(std::move(*it));
        list.erase(it);
        ++object->componentListVersion_;
    }
}

// ---- copies ---------------------------------------------------------------------------------------

SceneObject* SceneRuntime::CloneTree(const SceneObject* original, SceneObject* parent, bool worldPositionStays,
                                     CloneMap& map) {
    // Copies in stages: objects and components first, then field values, then deserialisation
    // hooks, then placement, and last the refresh with Awake and OnEnable. Fields can refer to
    // components further down the tree, so the values wait until the counterparts exist.
    ObjectList originals;
    PreOrder(original, originals);
    using Pair = std::pair<const Component*, Component*>;
    std::vector<Pair, SmallBlockAllocator<Pair>> pairs;
    ObjectList copies;
    pairs.reserve(originals.size() * 2);
    copies.reserve(originals.size());
    std::shared_ptr<SceneObject> root;
    for (SceneObject* o : originals) {
        auto copy = NewObject(o->name(), o->transform_->AsRectTransform() != nullptr, o->components_.size());
        copy->layer_ = o->layer_;
        copy->tag_ = o->tag_;
        copy->activeSelf_ = o->activeSelf_;
        copy->SetHideFlags(o->hideFlags());
        map.Add(o, copy.get());
        map.Add(o->transform_, copy->transform_);
        pairs.emplace_back(o->transform_, copy->transform_);
        // Starts at 1 because NewObject has already made the transform in slot 0.
        for (std::size_t i = 1; i < o->components_.size(); ++i) {
            const Component* c = o->components_[i].get();
            if (c->IsDestroyed()) continue;
            Type type = c->GetType();
            // Nothing is attached to a scene yet, so when this throws the part already made is
            // simply released.
            if (!type.CanCreate()) throw InvalidOperationException("Cannot copy a component of type " + type.FullName());
            auto made = std::dynamic_pointer_cast<Component>(type.CreateInstance());
            made->owner_ = copy.get();
            // Added directly instead of through AddComponent, which could run Awake before the
            // values are copied.
            copy->components_.push_back(made);
            ++copy->componentListVersion_;
            map.Add(c, made.get());
            pairs.emplace_back(c, made.get());
        }
        if (!root) {
            root = copy;
        } else {
            // The walk puts parents before children, so the parent's copy is already in the map.
            auto* parentCopy = static_cast<SceneObject*>(map.Find(o->parent_));
            copy->parent_ = parentCopy;
            parentCopy->children_.push_back(copy);
        }
        copies.push_back(copy.get());
    }
    for (const auto& [source, target] : pairs) {
        const FieldTable& table = source->GetFieldTable();
        // The map leads from originals to copies, so references between objects of this tree can
        // be turned towards the copies.
        table.CopyStored(table.FromObject(target), table.FromObject(const_cast<Component*>(source)), &map);
        if (const Behaviour* b = const_cast<Component*>(source)->AsBehaviour()) {
            Behaviour* t = target->AsBehaviour();
            t->enabled_ = b->enabled_;
            t->runInEditMode_ = b->runInEditMode_;
        }
    }
    // Once the whole copy stands, references remapped: the copies' deserialisation hooks.
    for (const auto& copied : pairs) {
        const FieldTable& table = copied.second->GetFieldTable();
        table.RunAfterDeserialize(table.FromObject(copied.second));
    }
    root->SetName(original->name() + "(Clone)");

    // Without a parent the copy stands where the original stands in the world.
    const WorldPose pose(*original->transform_);
    Attach(root, parent, parent ? parent->scene_ : CreationScene());
    // Cloned without a parent, an original at local x 1 under a plain parent at x 10 gives a copy
    // at x 11. Under a new parent with worldPositionStays false, the copied local values stand as
    // they are.
    if (!parent || worldPositionStays) pose.ApplyTo(*root->transform_, parent ? parent->transform_ : nullptr);
    for (SceneObject* copy : copies)
        if (RectTransform* rect = copy->transform_->AsRectTransform()) rect->lastSize_ = rect->rect().size();
    // The first point at which the copies' Awake and OnEnable may run: the tree is complete,
    // named, attached and in place.
    Refresh(root.get());
    return root.get();
}

Object* SceneRuntime::CloneAsset(const Object* original) {
    Type type = original->GetType();
    if (!type.CanCreate()) throw InvalidOperationException("Cannot copy an object of type " + type.FullName());
    auto copy = type.CreateInstance();
    const FieldTable& table = original->GetFieldTable();
    // A single object has no tree to remap, hence the null map.
    table.CopyStored(table.FromObject(copy.get()), table.FromObject(const_cast<Object*>(original)), nullptr);
    table.RunAfterDeserialize(table.FromObject(copy.get()));
    copy->SetName(original->name() + "(Clone)");
    // The runtime becomes the owner, which is why a raw pointer can be returned.
    Adopt(copy);
    return copy.get();
}

Object* InstantiateObject(Object* original, const Ref<Transform>& parentRef, bool worldPositionStays) {
    if (!original) throw ArgumentException("The object to instantiate is none.");
    auto& runtime = SceneRuntime::Get();
    SceneObject* parent = parentRef ? parentRef->owner() : nullptr;
    if (auto* so = dynamic_cast<SceneObject*>(original)) {
        CloneMap map;
        return runtime.CloneTree(so, parent, worldPositionStays, map);
    }
    if (auto* c = dynamic_cast<Component*>(original)) {
        CloneMap map;
        // A component cannot be copied alone: its whole object is cloned with the children, and
        // the map gives the counterpart of the component asked for.
        runtime.CloneTree(c->owner(), parent, worldPositionStays, map);
        return map.Find(c);
    }
    return runtime.CloneAsset(original);
}

void VisitLoadedComponents(bool includeInactive, SceneObject::Visitor visit, void* context) {
    SceneRuntime& runtime = SceneRuntime::Get();
    for (SceneData* scene : runtime.SearchOrder()) {
        // A visit may add or remove roots: it walks them as they were.
        PooledSnapshot<std::shared_ptr<SceneObject>> roots(runtime.rootSnapshots_, scene->roots);
        // A true result from VisitComponents ends the search, including the scenes still to come.
        for (const auto& root : roots.items)
            if (root->VisitComponents(SceneObject::Reach::Children, includeInactive, visit, context)) return;
    }
}

std::vector<Ref<SceneObject>> LoadedSceneObjects(bool includeInactive) {
    SceneRuntime& runtime = SceneRuntime::Get();
    std::vector<Ref<SceneObject>> out;
    PooledSnapshot<SceneObject*> walk(runtime.walkObjects_);
    std::vector<SceneObject*>& objects = walk.items;
    // Gathers first and filters afterwards, in scene order and parents before children.
    for (SceneData* scene : runtime.SearchOrder())
        for (const auto& root : scene->roots) SceneRuntime::PreOrder(root.get(), objects);
    out.reserve(objects.size());
    for (SceneObject* o : objects)
        if (includeInactive || o->activeInHierarchy()) out.emplace_back(o);
    return out;
}

// ---- routines -------------------------------------------------------------------------------------

bool SceneRuntime::EndOfFrameWake::Run() {
    // The wake holds a weak reference and may outlive its routine. It also checks that the routine
    // still waits for the end of the frame, so a wake that came too late does nothing.
    auto s = routine.lock();
    if (s && !s->done && s->wait().kind == Routine::Wait::Kind::EndOfFrame) runtime->Resume(s);
    return true;
}

void SceneRuntime::EndOfFrameWake::Release() noexcept {
    routine.reset();
    // Schedule was given a bare pointer; here the wake goes back into a unique_ptr in the free
    // list, and Resume uses it again instead of allocating.
    runtime->freeWakes_.emplace_back(this);
}

// Runs the routine at once up to its first wait, inside this call. The returned handle may
// therefore belong to a routine that is already done.
RoutineHandle SceneRuntime::StartRoutine(Behaviour* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (owner->IsDestroyed() || !EffectivelyActive(owner->owner_)) {
        // Release passed the coroutine to this function, so on refusal it has to be destroyed
        // here.
        handle.destroy();
        Debug::LogError("Routine couldn't be started because the object '" + owner->name() + "' is inactive.");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->owner = owner;
    handle.promise().state = state.get();
    // Listed before it first runs, so StopRoutines called from its own body finds it.
    routines_.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

std::shared_ptr<RoutineState> SceneRuntime::StartNested(RoutineState* parent, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->owner = parent->owner;
    // Ties the routine to the one waiting for it: Finish stops it together with the parent.
    state->ownedByParent = true;
    handle.promise().state = state.get();
    routines_.push_back(state);
    Resume(state);
    return state;
}

// Runs the routine to its next wait and arranges for its waking. The state is taken by value, as
// Finish removes the list's reference and this function still needs it.
void SceneRuntime::Resume(std::shared_ptr<RoutineState> state) {
    if (state->done || state->running) return;
    // While this is set, StopRoutine leaves a note instead of destroying a coroutine that is
    // executing.
    state->running = true;
    state->handle.resume();
    state->running = false;
    auto& promise = state->handle.promise();
    if (state->handle.done()) {
        if (promise.failure) Debug::LogException(promise.failure);
        Finish(state);
        return;
    }
    // The body was asked to stop while it ran; now that it is suspended the coroutine may be
    // destroyed.
    if (state->stopRequested) {
        Finish(state);
        return;
    }
    // Remembered so that a wait for the next frame does not end in the same one: yielded in frame
    // 10, it is ready from frame 11.
    state->yieldFrame = Time::frameCount();
    const Routine::Wait& wait = promise.wait;
    // Measured on the same clock that RunRoutines reads, scaled or real, or the difference would
    // mean nothing.
    if (wait.kind == Routine::Wait::Kind::Seconds)
        state->waitStart = ClockNow(wait.realtime ? DelayType::Realtime : DelayType::DeltaTime);
    if (wait.kind == Routine::Wait::Kind::EndOfFrame) {
        std::unique_ptr<EndOfFrameWake> wake;
        if (freeWakes_.empty()) {
            wake = std::make_unique<EndOfFrameWake>();
        } else {
            wake = std::move(freeWakes_.back());
            freeWakes_.pop_back();
        }
        wake->runtime = this;
        wake->routine = state;
        PlayerLoop::Schedule(PlayerLoopTiming::EndOfFrame, wake.release());
    }
    // A routine waiting for another is not polled; Finish of the other one resumes it.
    if (wait.kind == Routine::Wait::Kind::Routine && wait.routine) wait.routine->waiters.push_back(state);
}

// Ends a routine, whether it ran out or was stopped. It must not be executing, since its coroutine
// is destroyed here.
void SceneRuntime::Finish(std::shared_ptr<RoutineState> state) {
    if (state->done) return;
    state->done = true;
    // Moved out first, because the wait lives in the promise and goes with the coroutine.
    Routine::Wait wait = std::move(state->wait());
    state->handle.destroy();
    state->handle = {};
    std::erase(routines_, state);
    // A nested routine ends with its parent, but one that was started on its own and is merely
    // waited for goes on.
    if (wait.kind == Routine::Wait::Kind::Routine && wait.routine && wait.routine->ownedByParent)
        StopRoutine(wait.routine);
    // Waiters resume within this call, without losing a frame. Each is tested again, because
    // resuming one may stop another or leave it waiting for something else.
    auto waiters = std::move(state->waiters);
    for (const auto& w : waiters) {
        auto waiter = w.lock();
        if (waiter && !waiter->done && !waiter->running && waiter->wait().kind == Routine::Wait::Kind::Routine &&
            waiter->wait().routine == state)
            Resume(waiter);
    }
}

void SceneRuntime::StopRoutine(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    if (state->running) {
        state->stopRequested = true;
        return;
    }
    Finish(state);
}

// Parents go first, and finishing them stops the nested routines they wait for. The second round
// takes what is left. Both use copies, since Finish erases from routines_.
void SceneRuntime::StopRoutines(Behaviour* owner) {
    if (routines_.empty()) return;
    auto all = routines_;
    for (const auto& s : all)
        if (s->owner == owner && !s->ownedByParent) StopRoutine(s);
    all = routines_;
    for (const auto& s : all)
        if (s->owner == owner) StopRoutine(s);
}

void SceneRuntime::RunRoutines() {
    if (routines_.empty()) return;
    // Routines start and stop during the pass.
    SnapshotBuffer<std::shared_ptr<RoutineState>> snapshot(routineSnapshot_, routines_);
    const auto& all = snapshot.items;
    const int frame = Time::frameCount();
    for (const auto& s : all) {
        if (s->done || s->running) continue;
        const Routine::Wait& wait = s->wait();
        bool ready = false;
        switch (wait.kind) {
        case Routine::Wait::Kind::NextFrame: ready = frame > s->yieldFrame; break;
        case Routine::Wait::Kind::Seconds:
            // With 2 seconds to wait from clock 5.0, the routine is ready when the clock reaches
            // 7.0, or the tolerance before that.
            ready = ClockNow(wait.realtime ? DelayType::Realtime : DelayType::DeltaTime) - s->waitStart + kDelayTolerance >=
                    wait.seconds;
            break;
        case Routine::Wait::Kind::Until:
            try {
                // A wait without a predicate is met at once.
                ready = !wait.predicate || wait.predicate();
            } catch (...) {
                Debug::LogException(std::current_exception());
                // A predicate that throws ends its routine, or it would throw and be logged again
                // on each frame.
                StopRoutine(s);
            }
            break;
        case Routine::Wait::Kind::Task: ready = wait.task.IsCompleted(); break;
        // Waits for the end of the frame and for another routine come here: EndOfFrameWake and
        // Finish resume those.
        default: break;
        }
        // The predicate may have stopped this very routine, so done is read again.
        if (ready && !s->done) Resume(s);
    }
}

// ---- reset ----------------------------------------------------------------------------------------

void SceneRuntime::Reset() {
    // Queued work goes first, so nothing asked for before the reset is carried out during it.
    pendingLoads_.clear();
    pendingDestroy_.clear();
    // A copy, as stopping a routine erases it from routines_.
    auto all = routines_;
    for (const auto& s : all) StopRoutine(s);
    for (SceneData* scene : SearchOrder()) {
        auto roots = scene->roots;
        for (const auto& root : roots) DestroyTree(root.get());
    }
    // SearchOrder leaves the templates out, so their trees are destroyed separately.
    if (templates_) {
        auto roots = templates_->roots;
        for (const auto& root : roots) DestroyTree(root.get());
    }
    auto assets = std::move(assets_);
    assets_.clear();
    // The assets are marked together before one of them is freed, so a destructor that looks at
    // another asset finds it marked and still allocated.
    for (const auto& a : assets) MarkDestroyed(a.get());
    for (auto& a : assets) graveyard_.push_back(std::move(a));
    FlushGraveyard();
    // Hooks and destructors that ran above may have started routines again.
    all = routines_;
    for (const auto& s : all) StopRoutine(s);
    routines_.clear();
    // The lists and the queue are emptied before the scenes go, so no raw pointer to a behaviour
    // is left in them.
    updateList_.Clear();
    lateUpdateList_.Clear();
    guiList_.Clear();
    startQueue_.clear();
    scenes_.clear();
    persistent_.reset();
    templates_.reset();
    building_ = nullptr;
    templateDepth = 0;
    build_.clear();
    sceneLoaded_.Clear();
    // As in the constructor, the runtime is left with one empty active scene.
    active_ = NewScene("Untitled", -1, SceneKind::Regular);
    ResetInstanceIds();
    // The loop clears its quit event after the reset hooks; the handler is added again on next use.
    quitHandler_ = false;
}

} // namespace Engine::detail
