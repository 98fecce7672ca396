#pragma once
// The one quality manager of the game: holds the current rendering quality level and tells it to the
// enabled quality level handlers, in ascending execution order (equal orders in order of registration).
//
// - The quality system sets CurrentLevel. A change tells every registered handler at once; one
//   handler's failure does not stop the others: each failure is logged as
//   "QualityManager: <handler type> failed on <level>: <message>" and the first is rethrown.
// - A handler that registers while a level is set and reports another initial level is queued and
//   told the current level in the manager's Update of a later frame (the one after it registered),
//   once, if it is still registered then. Handlers that register during a pass wait for the next one.
// - Without a manager in the loaded scenes registering, unregistering and setting do nothing and the
//   level reads Undefined. A second live manager destroys its own object when it awakes.
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "quality/IQualityLevelHandler.h"

namespace ZEV::Rendering::Quality {

class QualityManager : public Engine::Behaviour {
public:
    QualityManager() = default;

    // The recorded manager; when none is (or it was destroyed) an active one of the loaded scenes is
    // recorded and returned; none when there is none.
    static Engine::Ref<QualityManager> Instance();
    // The registered handlers in the order they are told a level; empty without a manager.
    static std::vector<Engine::Ref<IQualityLevelHandler>> RegisteredHandlers();
    static QualityLevel CurrentLevel();
    static void SetCurrentLevel(QualityLevel value);
    static void Register(const Engine::Ref<IQualityLevelHandler>& qualityLevelHandler);
    static void Unregister(const Engine::Ref<IQualityLevelHandler>& qualityLevelHandler);

    // The handlers waiting for the delayed pass (still registered ones only).
    std::size_t delayedCount() const;

    ENGINE_DECLARE_FIELDS(QualityManager)

protected:
    void Awake() override;
    void Update() override;

private:
    struct Registered {
        Engine::Ref<IQualityLevelHandler> handler; // none once unregistered (swept later)
        std::uint64_t serial = 0;                  // which registration this entry is
    };
    // The handlers of one execution order in order of registration (ascending serials). Unregistered
    // entries are emptied and swept once they are as many as the live ones.
    struct Bucket {
        std::vector<Registered> entries;
        std::size_t emptied = 0;
    };
    struct Delayed {
        Engine::Ref<IQualityLevelHandler> handler;
        std::uint64_t serial = 0;
        int frame = 0;
    };
    struct Slot {
        int order = 0;
        std::uint64_t serial = 0;
    };

    static void EnsureResetHook();
    void Add(const Engine::Ref<IQualityLevelHandler>& handler);
    void Remove(const Engine::Ref<IQualityLevelHandler>& handler);
    bool IsRegistration(const Engine::Ref<IQualityLevelHandler>& handler, std::uint64_t serial) const;
    void ChangeLevel(QualityLevel value);
    void RunDelayedInitialization();

    static inline Engine::Ref<QualityManager> _instance;

    QualityLevel currentLevel = QualityLevel::Undefined;
    // registeredHandlers: by ascending order, each order's handlers in order of registration, so a
    // registration costs a look-up of its order, not a walk of the list.
    std::map<int, Bucket> registeredHandlers;
    std::unordered_map<const void*, Slot> slots_; // handler identity -> its registration
    std::uint64_t nextSerial_ = 1;
    std::vector<Delayed> delayedInitializationItems;
};

} // namespace ZEV::Rendering::Quality
