#pragma once
// Engine internals of the scene facet: scenes and their objects, the life cycle, destruction, copying
// trees and the routine scheduler. Not for game code; the public headers are the interface.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/base/Event.h"
#include "engine/base/SmallBlocks.h"
#include "engine/base/SnapshotBuffer.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/PlayerLoop.h"

namespace Engine::detail {

enum class SceneKind { Regular, Persistent, Templates };

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    SceneKind kind = SceneKind::Regular;
    bool building = false;
    ObjectChildren roots;
    // Objects here get hooks.
    bool live() const { return kind != SceneKind::Templates && !building; }
};

class SceneRuntime;

// The loaded scenes, then the persistent one, as they are when it is made: a snapshot in a buffer the
// runtime keeps (walks of the scenes nest), so a look-up through the scenes allocates nothing once warm.
class SceneOrder {
public:
    explicit SceneOrder(const SceneRuntime& runtime);
    SceneData* const* begin() const { return snapshot_.items.data(); }
    SceneData* const* end() const { return snapshot_.items.data() + snapshot_.items.size(); }

private:
    PooledSnapshot<SceneData*> snapshot_;
};

struct RoutineState {
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    int yieldFrame = 0;
    double waitStart = 0;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    bool ownedByParent = false;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    Routine::Wait& wait() { return handle.promise().wait; }
};

class SceneRuntime {
public:
    static SceneRuntime& Get();
    // Diagnostics: the entries the update, late update and GUI pass lists hold, holes included.
    std::size_t PassListEntries() const {
        return updateList_.items.size() + lateUpdateList_.items.size() + guiList_.items.size();
    }

    // ---- scenes
    SceneData* Active() const { return active_; }
    void SetActive(SceneData* scene) { active_ = scene; }
    // Where new root objects go: the template area inside a TemplateScope, the scene being built, else
    // the active scene.
    SceneData* CreationScene();
    SceneData* Persistent();
    SceneData* Templates();
    SceneData* FindScene(int handle) const;
    const std::vector<std::unique_ptr<SceneData>>& Loaded() const { return scenes_; }
    // The loaded scenes, then the persistent one.
    SceneOrder SearchOrder() const;
    static Scene HandleOf(const SceneData* scene) { return scene ? Scene(scene->handle) : Scene(); }
    int templateDepth = 0;

    int AddBuildScene(std::string name, std::function<void()> build);
    int BuildCount() const { return static_cast<int>(build_.size()); }
    const std::string& BuildName(int index) const { return build_[static_cast<std::size_t>(index)].name; }
    void RequestLoad(int buildIndex, LoadSceneMode mode);
    bool Unload(SceneData* scene);
    Event<Scene, LoadSceneMode>& sceneLoaded() { return sceneLoaded_; }

    // ---- objects
    // `components` is the room the component list starts with (a copy knows how many it takes).
    static std::shared_ptr<SceneObject> NewObject(std::string name, bool ui, std::size_t components = 1);
    void Attach(const std::shared_ptr<SceneObject>& object, SceneObject* parent, SceneData* scene);
    void SetParent(SceneObject* object, SceneObject* parent, bool worldPositionStays);
    ObjectChildren& SiblingsOf(SceneObject* object);
    static void PreOrder(const SceneObject* root, std::vector<SceneObject*>& out);
    // A copy's own lists, grown from the small-block lists (windows and their lines are copied per hunt).
    using ObjectList = std::vector<SceneObject*, SmallBlockAllocator<SceneObject*>>;
    static void PreOrder(const SceneObject* root, ObjectList& out);
    Component* AddComponent(SceneObject* object, std::shared_ptr<Component> component);
    void Adopt(const std::shared_ptr<Object>& object);
    void DontDestroyOnLoad(Object* object);

    // ---- life cycle
    static bool IsLive(const SceneObject* object);
    static bool EffectivelyActive(const SceneObject* object) { return IsLive(object) && object->activeInHierarchy(); }
    static bool HooksRun(const Behaviour* behaviour);
    // Brings every behaviour of the tree in line with its object's state: Awake, OnEnable, OnDisable.
    void Refresh(SceneObject* root);
    void Reconcile(Behaviour* behaviour);
    void NotifyDimensionsChanged(SceneObject* object);
    // OnTransformChildrenChanged of the enabled behaviours of parent (none: nothing).
    void NotifyChildrenChanged(SceneObject* parent);
    static void Call(Behaviour* behaviour, void (Behaviour::*hook)());
    // The hook of every active and enabled behaviour of the loaded scenes, in scene order (a walk of
    // the scenes: for the passes that are not run every frame).
    void RunPass(void (Behaviour::*hook)());
    // OnGUI of the listed behaviours (those with the step), in scene order.
    void RunGuiPass();
    enum class Pass { Update, LateUpdate, Gui };
    // The behaviour has no such step: it leaves the pass for good.
    void LeavePass(Behaviour* behaviour, Pass pass);

    // ---- destruction
    void DestroyLater(const Ref<Object>& object, float delaySeconds);
    void DestroyNow(Object* object);

    // ---- copies
    SceneObject* CloneTree(const SceneObject* original, SceneObject* parent, bool worldPositionStays, CloneMap& map);
    Object* CloneAsset(const Object* original);

    // ---- routines
    RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
    std::shared_ptr<RoutineState> StartNested(RoutineState* parent, Routine routine);
    void StopRoutine(const std::shared_ptr<RoutineState>& state);
    void StopRoutines(Behaviour* owner);

private:
    SceneRuntime();
    void Reset();
    void EnsureQuitHandler();
    void OnQuit();
    void RunUpdate();
    void RunLateUpdate();
    void RunDeferred();
    void PerformLoad(int buildIndex, LoadSceneMode mode);
    SceneData* NewScene(std::string name, int buildIndex, SceneKind kind);
    std::shared_ptr<SceneObject> Detach(SceneObject* object);
    void SetSceneOfTree(SceneObject* root, SceneData* scene);
    void Enable(Behaviour* b);
    void Disable(Behaviour* b);
    void Unqueue(Behaviour* b);
    void MarkDestroyed(Object* object);
    void DestroyTree(SceneObject* root);
    void DestroyComponent(Component* component);
    // Tells the enabled behaviours of a subtree (its objects in pre-order) of a new parent; true when
    // any hook ran.
    bool NotifyParentChanged(const std::vector<SceneObject*>& objects);
    void RefreshObjects(const std::vector<SceneObject*>& objects);
    void Resume(std::shared_ptr<RoutineState> state);
    void Finish(std::shared_ptr<RoutineState> state);
    void RunRoutines();
    void FlushGraveyard();

    std::vector<std::unique_ptr<SceneData>> scenes_;
    std::unique_ptr<SceneData> persistent_;
    std::unique_ptr<SceneData> templates_;
    SceneData* active_ = nullptr;
    SceneData* building_ = nullptr;
    int nextSceneHandle_ = 1;

    struct BuildEntry {
        std::string name;
        std::function<void()> build;
    };
    std::vector<BuildEntry> build_;
    std::vector<std::pair<int, LoadSceneMode>> pendingLoads_;
    Event<Scene, LoadSceneMode> sceneLoaded_;

    // The enabled behaviours that take part in a pass, in the order they were enabled; removed entries
    // are nulled (each behaviour knows its slot) and compacted after the frame's passes.
    struct PassList {
        explicit PassList(std::size_t Behaviour::*slot_) : slot(slot_) {}
        std::size_t Behaviour::*slot;
        std::vector<Behaviour*> items;
        std::size_t holes = 0;
        void Add(Behaviour* b);
        void Remove(Behaviour* b);
        void Compact();
        void Clear();
        std::size_t live() const { return items.size() - holes; }
    };
    void List(Behaviour* b);
    void SortBySceneOrder(std::vector<Behaviour*>& behaviours);
    void Unlist(Behaviour* b);
    PassList updateList_{&Behaviour::updateSlot_};
    PassList lateUpdateList_{&Behaviour::lateUpdateSlot_};
    PassList guiList_{&Behaviour::guiSlot_};
    int iterating_ = 0;
    // The GUI pass's scene-order keys, kept between passes.
    struct OrderKey {
        Behaviour* behaviour;
        std::size_t begin;
        std::size_t end;
    };
    std::vector<OrderKey> guiOrder_;
    std::vector<std::size_t> guiKeys_;
    std::vector<Behaviour*> startQueue_;
    std::vector<Behaviour*> startRun_;

    std::vector<std::pair<Ref<Object>, double>> pendingDestroy_;
    std::vector<std::shared_ptr<Object>> assets_;
    // Destroyed objects' memory, kept to the end of the frame so raw pointers of the current call hold.
    std::vector<std::shared_ptr<Object>> graveyard_;

    std::vector<std::shared_ptr<RoutineState>> routines_;
    // Wakes a routine waiting for the end of the frame; kept for reuse, so such a wait allocates
    // nothing once warm.
    struct EndOfFrameWake final : LoopStep {
        SceneRuntime* runtime = nullptr;
        std::weak_ptr<RoutineState> routine;
        bool Run() override;
        void Release() noexcept override;
    };
    std::vector<std::unique_ptr<EndOfFrameWake>> freeWakes_;
    std::vector<std::shared_ptr<RoutineState>> routineSnapshot_;
    std::vector<Behaviour*> passTargets_;
    // For the hooks of one object (dimension and children changes), which nest.
    SnapshotPool<Behaviour*> hookTargets_;
    // For refreshing a subtree and telling it of a new parent, which nest as well.
    SnapshotPool<SceneObject*> refreshObjects_;
    SnapshotPool<Component*> refreshComponents_;
    std::vector<SceneObject*> passObjects_;
    // For the scene orders and the walks of a scene's roots and of trees being destroyed.
    mutable SnapshotPool<SceneData*> sceneOrders_;
    SnapshotPool<std::shared_ptr<SceneObject>> rootSnapshots_;
    SnapshotPool<SceneObject*> walkObjects_;
    SnapshotPool<Behaviour*> walkBehaviours_;
    friend class SceneOrder;
    friend void VisitLoadedComponents(bool, SceneObject::Visitor, void*);
    friend std::vector<Ref<SceneObject>> LoadedSceneObjects(bool);
    bool quitHandler_ = false;
};

// The instance-id registry of live objects.
void RegisterObject(Object* object);
void UnregisterObject(Object* object);
void ResetInstanceIds();

} // namespace Engine::detail
