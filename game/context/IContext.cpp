/*
 * Numbers the look-up keys and resolves them: Peek goes through Find, which asks Get(type) and
 * then applies the key's cast.
 */
#include "game/context/IContext.h"

#include <atomic>

namespace Tarsk {

std::size_t ContextKey::NextSlot() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::shared_ptr<void> IContext::Find(const ContextKey& key) const {
    std::shared_ptr<Systems::ISystem> found = Get(key.type);
    if (!found) return {};
    // The void pointer must hold the T part's exact address, because Get<T> and Peek<T> cast it
    // back statically.
    void* typed = key.cast(found.get());
    if (!typed) throw Engine::InvalidCastException();
    return std::shared_ptr<void>(std::move(found), typed);
}

void* IContext::Peek(const ContextKey& key) const {
    return Find(key).get();
}

} // namespace Tarsk
