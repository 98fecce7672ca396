#pragma once
// Recycles scene objects made from templates: a released instance is parked inactive under one "Pool"
// object and handed out again, last in first out, for the same template.
//
// Every table is keyed by the engine instance id, which no later object takes while the game runs, so
// a destroyed template's parked copies can never be handed out for a new template. Releasing an
// instance the pool does not know is KeyNotFoundException; the pool logs nothing.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/context/IPoolableComponent.h"
#include "game/context/ISystem.h"

namespace Tarsk::Utils {

class Pool : public Systems::ISystem, public std::enable_shared_from_this<Pool> {
public:
    Pool() = default;
    ~Pool() override;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // None while the application quits.
    Engine::Ref<Engine::SceneObject> Rent(const Engine::Ref<Engine::SceneObject>& itemTemplate,
                                          const Engine::Ref<Engine::Transform>& parent = {},
                                          bool worldPositionStays = false);
    template <class T>
    Engine::Ref<T> Rent(const Engine::Ref<Engine::SceneObject>& itemTemplate,
                        const Engine::Ref<Engine::Transform>& parent = {}) {
        Engine::Ref<Engine::SceneObject> item = Rent(itemTemplate, parent, false);
        return item ? item->GetComponent<T>() : Engine::Ref<T>();
    }

    void ReleaseItem(const Engine::Ref<Engine::SceneObject>& instance);
    // Parks the instance after `delay` seconds of scaled time (cut to whole milliseconds) unless its
    // rental ends first, in which case the task ends cancelled.
    Engine::Task<> DelayedRelease(const Engine::Ref<Engine::SceneObject>& instance, float delay);
    // Forgets every instance and destroys the parked ones; rentals still out keep only their
    // cancellation source.
    void Clear();

    // Diagnostics: the entries of all tables (free instances, templates, component lists, sources).
    std::size_t BookkeepingEntries() const;
    // Diagnostics: the rentals handed out and not released yet; an instance destroyed meanwhile does
    // not count.
    std::size_t OutstandingRentals() const;

private:
    struct Poolable {
        Engine::Ref<Engine::Component> component;
        IPoolableComponent* poolable;
    };
    struct Rental {
        Engine::Ref<Engine::SceneObject> instance;
        std::unique_ptr<Engine::CancellationTokenSource> source;
        // A token of the source went out (a delayed release): the next rental needs a new source.
        bool tokenGiven = false;
        // The rental ended. A source no token came from is cancelled only when one is asked for, so
        // the next rental can keep it.
        bool ended = false;
    };

    // The container, made anew when it went with its scene; none while quitting.
    const Engine::Ref<Engine::SceneObject>& GetContainer();
    void OnQuitting();
    void DropDeadRentals();
    static Engine::Task<> WaitAndRelease(std::weak_ptr<Pool> pool, Engine::Ref<Engine::SceneObject> instance,
                                         int milliseconds, Engine::CancellationToken token);

    Engine::Ref<Engine::SceneObject> container;
    bool containerCreated = false;
    bool isQuitting = false;
    std::unordered_map<int, std::vector<Engine::Ref<Engine::SceneObject>>> freeItems;
    std::unordered_map<int, int> itemToTemplate;
    std::unordered_map<int, std::vector<Poolable>> itemComponents;
    std::unordered_map<int, Rental> cancellationTokens;
    bool subscribedToQuitting = false;
    Engine::EventHandle quittingHandle{};
};

} // namespace Tarsk::Utils
