/*
 * Lends out copies of template objects and parks them under a "Pool" container for reuse. Rent
 * takes a parked instance or instantiates one, resets its local transform and opens a rental;
 * ReleaseItem ends the rental, deactivates the instance and parks it. DelayedRelease does so after
 * a wait, which an earlier release cancels. The tables go by instance ID, and both Rent and
 * ReleaseItem call GetContainer before touching them, because it clears them when the container
 * has died.
 */
#include "game/context/Pool.h"

#include <algorithm>
#include <chrono>

#include "engine/app/Application.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/WholeMilliseconds.h"
#include "engine/tween/Tweens.h"

namespace Tarsk::Utils {

using Engine::Ref;
using Engine::SceneObject;

Pool::~Pool() {
    // The quitting handler holds a raw this, so it must be removed before the pool goes.
    if (subscribedToQuitting) Engine::Application::quitting().Remove(quittingHandle);
}

const Ref<SceneObject>& Pool::GetContainer() {
    static const Ref<SceneObject> none;
    // Once the application quits, Rent returns none and ReleaseItem does nothing.
    if (isQuitting) return none;
    if (container) return container;
    // The container went with its scene, and every parked instance with it.
    if (containerCreated) Clear();
    DropDeadRentals();
    container = SceneObject::Create("Pool");
    containerCreated = true;
    // The flag survives Clear, so a recreated container does not subscribe a second time.
    if (!subscribedToQuitting) {
        subscribedToQuitting = true;
        quittingHandle = Engine::Application::quitting().Add([this] { OnQuitting(); });
    }
    return container;
}

void Pool::OnQuitting() {
    isQuitting = true;
    Clear();
}

Ref<SceneObject> Pool::Rent(const Ref<SceneObject>& itemTemplate, const Ref<Engine::Transform>& parent,
                            bool worldPositionStays) {
    if (!GetContainer()) return {};
    const int templateId = itemTemplate->GetInstanceID();
    auto& stack = freeItems[templateId];
    Ref<SceneObject> item;
    // A parked instance destroyed elsewhere tests as null; such entries are popped until a live
    // one turns up or the stack is empty.
    while (!item && !stack.empty()) {
        item = stack.back();
        stack.pop_back();
    }
    if (!item) item = Engine::Object::Instantiate(itemTemplate);
    const int itemId = item->GetInstanceID();

    auto components = itemComponents.find(itemId);
    // Components are scanned at the first rental and cached until Clear, so a poolable component
    // added later is not told of rentals.
    if (components == itemComponents.end()) {
        std::vector<Poolable> poolables;
        for (int i = 0; i < item->componentCount(); ++i) {
            Ref<Engine::Component> component = item->GetComponentAtIndex(i);
            if (auto* poolable = dynamic_cast<IPoolableComponent*>(component.get()))
                poolables.push_back({component, poolable});
        }
        components = itemComponents.emplace(itemId, std::move(poolables)).first;
    }

    const Ref<Engine::Transform> from = itemTemplate->transform();
    const Ref<Engine::Transform> to = item->transform();
    // Overwrites what the last rental left behind. Doing it before SetParent makes
    // worldPositionStays act on the template's values, not on stale ones.
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
    to->SetParent(parent, worldPositionStays);

    itemToTemplate[itemId] = templateId;
    Rental& rental = cancellationTokens[itemId];
    rental.instance = item;
    // A source whose token was given out is replaced, so a delayed release from the last rental
    // cannot end this one. An unused source is kept.
    if (!rental.source || rental.tokenGiven) rental.source = std::make_unique<Engine::CancellationTokenSource>();
    rental.tokenGiven = false;
    rental.ended = false;

    for (const Poolable& p : components->second)
        if (p.component) p.poolable->OnPoolAwake(*this);
    item->SetActive(true);
    return item;
}

void Pool::ReleaseItem(const Ref<SceneObject>& instance) {
    const Ref<SceneObject> parking = GetContainer();
    if (!parking) return;
    const int itemId = instance->GetInstanceID();
    auto known = itemToTemplate.find(itemId);
    if (known == itemToTemplate.end()) throw Engine::KeyNotFoundException();
    // A rental ends exactly when its instance is parked, so a second release is known without a
    // search of the parked instances.
    auto rental = cancellationTokens.find(itemId);
    if (rental != cancellationTokens.end() && rental->second.ended) return;
    auto& stack = freeItems[known->second];
    // Without a rental entry nothing records the end, so the stack itself is searched for the
    // instance.
    if (rental == cancellationTokens.end()) {
        if (std::find(stack.begin(), stack.end(), instance) != stack.end()) return;
    } else {
        // Set before Cancel: should cancelling lead to another release of this instance, that call
        // returns early.
        rental->second.ended = true;
        if (rental->second.tokenGiven) rental->second.source->Cancel();
    }
    Engine::Tweens::Kill(instance, false);
    instance->SetActive(false);
    instance->transform()->SetParent(parking->transform(), true);
    stack.push_back(instance);
}

Engine::Task<> Pool::DelayedRelease(const Ref<SceneObject>& instance, float delay) {
    auto rental = cancellationTokens.find(instance->GetInstanceID());
    if (rental == cancellationTokens.end())
        return Engine::Task<>::FromException(Engine::KeyNotFoundException());
    const int milliseconds = Engine::WholeMilliseconds(delay);
    Rental& current = rental->second;
    // For an instance already parked the wait starts out cancelled, so it cannot release a later
    // rental.
    if (current.ended) current.source->Cancel();
    current.tokenGiven = true;
    // The pool must be owned by a shared_ptr; otherwise the weak pointer is empty and nothing is
    // released after the wait.
    return WaitAndRelease(weak_from_this(), instance, milliseconds, current.source->Token());
}

Engine::Task<> Pool::WaitAndRelease(std::weak_ptr<Pool> pool, Ref<SceneObject> instance, int milliseconds,
                                    Engine::CancellationToken token) {
    co_await Engine::Delay(std::chrono::milliseconds(milliseconds), Engine::DelayType::DeltaTime,
                           Engine::PlayerLoopTiming::Update, token);
    token.ThrowIfCancellationRequested();
    // A pending wait does not keep the pool alive; if the pool is gone, the instance is left as it
    // is.
    if (auto self = pool.lock()) self->ReleaseItem(instance);
}

void Pool::Clear() {
    freeItems = {};
    itemToTemplate = {};
    itemComponents = {};
    containerCreated = false;
    if (container) {
        for (const Ref<Engine::Transform>& child : container->transform()->children()) {
            // The entry is erased while the child can still give its ID, before Destroy.
            cancellationTokens.erase(child->sceneObject()->GetInstanceID());
            Engine::Object::Destroy(child->sceneObject());
        }
    }
    DropDeadRentals();
}

void Pool::DropDeadRentals() {
    // An instance destroyed while rented out is not released, so without this its entry would stay
    // in the table.
    std::erase_if(cancellationTokens, [](const auto& entry) { return !entry.second.instance; });
}

std::size_t Pool::BookkeepingEntries() const {
    // Example: two instances of one template, one out and one parked, count 2 + 2 + 2 here and 1
    // in the stack, 7 in all.
    std::size_t entries = itemToTemplate.size() + itemComponents.size() + cancellationTokens.size();
    for (const auto& [id, stack] : freeItems)
        entries += stack.size();
    return entries;
}

std::size_t Pool::OutstandingRentals() const {
    std::size_t out = 0;
    for (const auto& [id, rental] : cancellationTokens)
        if (rental.instance && !rental.ended) ++out;
    return out;
}

} // namespace Tarsk::Utils
