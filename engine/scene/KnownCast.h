#pragma once
// dynamic_cast for the casts component look-ups make over and over. A cast that fails, or crosses
// from one base to another, walks the class graph and compares type names. Its answer is fixed by the
// source's virtual table pointer: that table belongs to one complete type (or to one base under
// construction or destruction within one complete type) and to one position in it. So each thread keeps,
// per target type, a small table from those pointers to where the target sits from the source (or that
// it is absent), and makes the real cast only for a pointer it has not seen.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Engine::detail {

struct KnownCastSlot {
    const void* table = nullptr; // the source's virtual table; none while the slot is free
    std::ptrdiff_t delta = 0;    // target address minus source address, or kNoCastTarget
};
inline constexpr std::ptrdiff_t kNoCastTarget = PTRDIFF_MIN;

template <class T, class From>
T* KnownCast(From* from) {
    static_assert(std::is_polymorphic_v<From>, "casts from a polymorphic type");
    using Target = std::remove_cv_t<T>;
    using Source = std::remove_cv_t<From>;
    Source* source = const_cast<Source*>(from);
    if constexpr (std::is_base_of_v<Target, Source>) {
        return source; // an up cast needs no look-up
    } else {
#if defined(__GXX_ABI_VERSION)
        if (!source) return nullptr;
        // The virtual table pointer sits at the start of a polymorphic object in this ABI.
        const void* table;
        std::memcpy(&table, static_cast<const void*>(source), sizeof table);
        constexpr std::size_t kSlots = 16;
        static thread_local KnownCastSlot slots[kSlots];
        KnownCastSlot& slot = slots[(reinterpret_cast<std::uintptr_t>(table) >> 3) % kSlots];
        const auto at = reinterpret_cast<std::uintptr_t>(source);
        if (slot.table != table) {
            Target* found = dynamic_cast<Target*>(source);
            slot.table = table;
            slot.delta = found ? static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(found) - at)
                               : kNoCastTarget;
            return found;
        }
        if (slot.delta == kNoCastTarget) return nullptr;
        return reinterpret_cast<Target*>(at + static_cast<std::uintptr_t>(slot.delta));
#else
        return dynamic_cast<Target*>(source);
#endif
    }
}

} // namespace Engine::detail
