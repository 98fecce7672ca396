/*
 * Keeps the handlers in buckets by execution order and passes level changes on to them. Register
 * and Unregister go through the static _instance; slots_ maps each handler's identity to its order
 * and serial, which leads Remove to the right entry and lets queued work detect that a
 * registration is out of date. SetCurrentLevel runs a full pass at once through ChangeLevel, while
 * a handler that joins late waits in delayedInitializationItems until Update. Both paths call
 * handlers through Tell, which catches their exceptions.
 */
#include "quality/QualityManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/time/Time.h"

namespace ZEV::Rendering::Quality {

namespace {

std::string TypeNameOf(const Engine::Ref<IQualityLevelHandler>& handler) {
    if (Engine::Object* object = handler.object()) return object->GetType().Name();
    return "handler";
}

// Tells one handler; a failure is logged and kept when it is the first.
void Tell(const Engine::Ref<IQualityLevelHandler>& handler, QualityLevel level, std::exception_ptr& first) {
    try {
        handler->OnQualityLevelChanged(level);
    } catch (const std::exception& e) {
        std::string line = "QualityManager: ";
        line += TypeNameOf(handler);
        line += " failed on ";
        line += QualityLevelName(level);
        line += ": ";
        line += e.what();
        Engine::Debug::LogError(line);
        // Later failures are only logged, so the caller gets the exception that came first in the
        // pass.
        if (!first) first = std::current_exception();
    } catch (...) {
        std::string line = "QualityManager: ";
        line += TypeNameOf(handler);
        line += " failed on ";
        line += QualityLevelName(level);
        line += ": unknown exception";
        Engine::Debug::LogError(line);
        if (!first) first = std::current_exception();
    }
}

} // namespace

void QualityManager::EnsureResetHook() {
    // A function-local static is initialised once, so the hook is added a single time however
    // often this is called. The hook drops the recorded manager, and the next Instance() searches
    // again.
    static const bool registered = [] {
        Engine::Application::AddResetHook([] { _instance = nullptr; });
        return true;
    }();
    (void)registered;
}

Engine::Ref<QualityManager> QualityManager::Instance() {
    EnsureResetHook();
    if (!_instance) _instance = Engine::Object::FindObjectOfType<QualityManager>();
    return _instance;
}

std::vector<Engine::Ref<IQualityLevelHandler>> QualityManager::RegisteredHandlers() {
    std::vector<Engine::Ref<IQualityLevelHandler>> out;
    auto manager = Instance();
    if (!manager) return out;
    out.reserve(manager->slots_.size());
    for (const auto& [order, bucket] : manager->registeredHandlers)
        for (const Registered& entry : bucket.entries)
            if (entry.handler.identity()) out.push_back(entry.handler);
    return out;
}

QualityLevel QualityManager::CurrentLevel() {
    auto manager = Instance();
    return manager ? manager->currentLevel : QualityLevel::Undefined;
}

void QualityManager::SetCurrentLevel(QualityLevel value) {
    auto manager = Instance();
    // Setting the level that is already current tells nobody, so handlers are not run again for
    // it.
    if (!manager || manager->currentLevel == value) return;
    manager->ChangeLevel(value);
}

void QualityManager::Register(const Engine::Ref<IQualityLevelHandler>& qualityLevelHandler) {
    auto manager = Instance();
    if (!manager || !qualityLevelHandler) return;
    manager->Add(qualityLevelHandler);
}

void QualityManager::Unregister(const Engine::Ref<IQualityLevelHandler>& qualityLevelHandler) {
    // The recorded manager only: no search of the scenes while objects go away.
    if (!_instance) return;
    _instance->Remove(qualityLevelHandler);
}

std::size_t QualityManager::delayedCount() const {
    // Entries that are out of date stay in the queue until the next Update, so the queue's size
    // alone could be too high.
    return static_cast<std::size_t>(std::count_if(
        delayedInitializationItems.begin(), delayedInitializationItems.end(),
        [this](const Delayed& d) { return d.handler && IsRegistration(d.handler, d.serial); }));
}

void QualityManager::Awake() {
    EnsureResetHook();
    // Instance() may have recorded this very manager before its Awake ran, so only a different
    // recorded one makes this object go.
    if (_instance && _instance.get() != this) {
        Destroy(Engine::Ref<Engine::Object>(sceneObject()));
        return;
    }
    _instance = Engine::Ref<QualityManager>(this);
}

void QualityManager::Update() { RunDelayedInitialization(); }

void QualityManager::Add(const Engine::Ref<IQualityLevelHandler>& handler) {
    const int order = handler->ExecutionOrder();
    // Registering again first drops the old entry, so a handler is listed once and moves behind
    // the others of its order.
    Remove(handler);
    // Behind every handler of its order: equal orders keep the order of registration.
    const std::uint64_t serial = nextSerial_++;
    registeredHandlers[order].entries.push_back(Registered{handler, serial});
    // The order is stored, so Remove finds the right bucket even if the handler later reports
    // another ExecutionOrder.
    slots_[handler.identity()] = Slot{order, serial};

    const QualityLevel initial = handler->GetInitialQualityLevel();
    // Undefined means that no level has been set yet, so there is nothing to catch up with.
    if (currentLevel != QualityLevel::Undefined && initial != currentLevel)
        delayedInitializationItems.push_back(Delayed{handler, serial, Engine::Time::frameCount()});
}

void QualityManager::Remove(const Engine::Ref<IQualityLevelHandler>& handler) {
    const auto found = slots_.find(handler.identity());
    if (found == slots_.end()) return;
    const Slot slot = found->second;
    slots_.erase(found);
    const auto bucket = registeredHandlers.find(slot.order);
    if (bucket == registeredHandlers.end()) return;
    auto& entries = bucket->second.entries;
    // Emptied entries keep their serial, so the list stays sorted and the binary search still
    // works.
    const auto at = std::lower_bound(entries.begin(), entries.end(), slot.serial,
                                     [](const Registered& entry, std::uint64_t s) { return entry.serial < s; });
    if (at == entries.end() || at->serial != slot.serial) return;
    at->handler = nullptr;
    // Sweeping only when at least half the entries are empty keeps the average cost of a removal
    // low. With 5 entries the first two removals return here (2 < 5, 4 < 5); the third gives 6 and
    // sweeps, leaving 2.
    if (++bucket->second.emptied * 2 < entries.size()) return;
    std::erase_if(entries, [](const Registered& entry) { return entry.handler.identity() == nullptr; });
    bucket->second.emptied = 0;
    if (entries.empty()) registeredHandlers.erase(bucket);
}

bool QualityManager::IsRegistration(const Engine::Ref<IQualityLevelHandler>& handler, std::uint64_t serial) const {
    const auto found = slots_.find(handler.identity());
    return found != slots_.end() && found->second.serial == serial;
}

void QualityManager::ChangeLevel(QualityLevel value) {
    // The level is set before the pass, so a handler that reads CurrentLevel sees the new value
    // and one that registers meanwhile is compared with it. It stays set even when a handler
    // fails.
    currentLevel = value;
    // The pass is over the handlers registered now: those that register or leave meanwhile do not
    // change it.
    std::vector<Engine::Ref<IQualityLevelHandler>> pass;
    pass.reserve(slots_.size());
    for (const auto& [order, bucket] : registeredHandlers)
        for (const Registered& entry : bucket.entries)
            if (entry.handler.identity()) pass.push_back(entry.handler);
    std::exception_ptr first;
    for (const auto& handler : pass) {
        if (!handler) continue; // destroyed by an earlier handler of the pass
        Tell(handler, value, first);
    }
    if (first) std::rethrow_exception(first);
}

void QualityManager::RunDelayedInitialization() {
    if (delayedInitializationItems.empty()) return;
    const int frame = Engine::Time::frameCount();
    std::vector<Delayed> queued;
    // The queue is swapped out first, because the loop below puts items back and handlers told
    // later may register others while this runs.
    queued.swap(delayedInitializationItems);
    struct Due {
        Engine::Ref<IQualityLevelHandler> handler;
        std::uint64_t serial;
        int order;
    };
    std::vector<Due> due;
    due.reserve(queued.size());
    for (Delayed& item : queued) {
        // Destroyed, unregistered or registered again since it was queued: not this entry's turn.
        if (!item.handler || !IsRegistration(item.handler, item.serial)) continue;
        // A handler queued in frame 120 is put back by an Update in frame 120 and told in frame
        // 121.
        if (item.frame >= frame) {
            delayedInitializationItems.push_back(std::move(item)); // registered in this frame
            continue;
        }
        due.push_back(Due{item.handler, item.serial, slots_.at(item.handler.identity()).order});
    }
    // The sort must be stable so that handlers of equal order keep their order of registration.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.order < b.order; });
    std::exception_ptr failure; // logged; nobody waits on the frame step for it
    for (const Due& item : due) {
        // Checked a second time, because a handler told earlier in this loop may have destroyed or
        // unregistered this one.
        if (!item.handler || !IsRegistration(item.handler, item.serial)) continue;
        // currentLevel is read for each handler, so a change made by an earlier one reaches the
        // rest.
        Tell(item.handler, currentLevel, failure);
    }
}

} // namespace ZEV::Rendering::Quality

// The stored fields of QualityManager's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Rendering::Quality::QualityManager, Engine::Behaviour)
