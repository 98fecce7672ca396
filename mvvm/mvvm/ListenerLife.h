#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Event.h"

namespace ZEV::MVVM {

// Makes the handlers an object adds to events of objects it does not own. A handler holds the
// object's life weakly: a dispatch that took its snapshot of a handler list before the object was
// destroyed skips the handler instead of calling into freed memory. Keep one as a member of the
// listening object; remove the handlers by the handles their Add returned.
class ListenerLife {
public:
    ListenerLife() = default;
    // A copied or moved object listens on its own.
    ListenerLife(const ListenerLife&) {}
    ListenerLife& operator=(const ListenerLife&) { return *this; }

    template <class O, class C, class... Args>
        requires std::is_base_of_v<C, O>
    Engine::Delegate<Args...> Bind(O* object, void (C::*method)(Args...)) {
        if (!token) token = std::allocate_shared<char>(Engine::detail::SmallBlockAllocator<char>{});
        return Engine::Delegate<Args...>(
            [object, method, life = std::weak_ptr<char>(token)](Args... args) {
                if (!life.expired()) (object->*method)(std::forward<Args>(args)...);
            });
    }

private:
    std::shared_ptr<char> token;
};

} // namespace ZEV::MVVM
