#pragma once
// Delegates and events. An event keeps an ordered handler list: adding appends (a handler added twice
// runs twice), removing takes out the last equal entry. A dispatch calls the entries listed when it
// began that are still listed when their turn comes: an entry removed meanwhile (by an earlier handler,
// or by a nested dispatch) is skipped, so a handler never runs after its owner took it out, and a
// handler added meanwhile is left to later dispatches. A nested dispatch runs the list as it stands
// when it begins. An event destroyed by one of its handlers ends its dispatches after that handler.
//
// A dispatch allocates nothing and counts its depth without atomics. Removed entries stay as holes,
// kept ordered so that removal by handle is a binary search; outside a dispatch a removed handler goes
// at once and holes are compacted once they are half the list (O(log n) amortised per removal), while
// during one they wait until the outermost dispatch ends, since the removed handler may be running.
// Delegates made from an object and a member function, or from a free function, are held inline and
// compare equal to others made from the same, so adding and removing them allocates nothing once the
// list has grown; a lambda only equals itself and is removed through the handle Add returned. A
// lambda that is trivially copyable and fits two pointers is held inline too; a larger one, and each
// list, lives in a block of the small-block lists (base/SmallBlocks.h), so bindings made and dropped
// with their windows do not go to the heap once warm.
// `Subscribe` gives a `Subscription` that removes its entry when destroyed or reassigned. A throwing
// handler stops the dispatch and the failure reaches the caller. Not for use from several threads at once.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/SmallBlocks.h"
// Not needed here any more; kept because many sources reach them through this header.
#include <atomic>
#include <memory>
#include <typeindex>

namespace Engine {

using EventHandle = std::uint64_t;

class Subscription;

namespace detail {
// Unique across every event and delegate of the program.
EventHandle NextDelegateId();

// What every event's list keeps beside its entries.
struct EventListBase {
    // Dispatches running over the list.
    int depth = 0;
    // The event went while a dispatch ran: the outermost dispatch frees the list when it ends.
    bool orphaned = false;
    // Entries were removed during a dispatch: they go when the outermost one ends.
    bool sweep = false;
    std::size_t holes = 0;
    // The subscriptions to this list's event, told when the event goes.
    Subscription* subscriptions = nullptr;

    void DetachSubscriptions();
};

using RemoveByHandle = bool (*)(void* event, EventHandle handle);

template <class T>
inline constexpr bool IsStdFunction = false;
template <class R, class... A>
inline constexpr bool IsStdFunction<std::function<R(A...)>> = true;

// A block for a delegate's callable, from the small-block lists when its alignment allows.
template <class F>
void* AllocateCallable() {
    if constexpr (alignof(F) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        return AllocateSmallBlock(sizeof(F));
    else
        return ::operator new(sizeof(F), std::align_val_t(alignof(F)));
}
template <class F>
void FreeCallable(void* block) noexcept {
    if constexpr (alignof(F) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        FreeSmallBlock(block, sizeof(F));
    else
        ::operator delete(block, std::align_val_t(alignof(F)));
}
// A callable made in a block of its own from `from`; the block goes back when making it throws.
template <class F, class A>
F* NewCallable(A&& from) {
    void* block = AllocateCallable<F>();
    try {
        return ::new (block) F(std::forward<A>(from));
    } catch (...) {
        FreeCallable<F>(block);
        throw;
    }
}
} // namespace detail

// Owns one entry of an event: destroying or reassigning it removes the entry. Move-only. An event
// destroyed first leaves it empty, so a subscription may outlive its event.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the entry now; an empty subscription stays empty.
    void Reset();
    // Set while the event lives and this has not been reset (the entry may have been removed otherwise).
    explicit operator bool() const { return host_ != nullptr; }
    EventHandle Handle() const { return handle_; }

private:
    template <class...> friend class Event;
    Subscription(detail::EventListBase* host, void* event, detail::RemoveByHandle remove, EventHandle handle);
    void TakeFrom(Subscription& other) noexcept;
    friend struct detail::EventListBase;

    detail::EventListBase* host_ = nullptr;
    void* event_ = nullptr;
    detail::RemoveByHandle remove_ = nullptr;
    EventHandle handle_ = 0;
    Subscription* prev_ = nullptr;
    Subscription* next_ = nullptr;
};

template <class... Args>
class Delegate {
public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;

    // A lambda or other callable: equal only to copies of this delegate. An empty one (a null
    // pointer or an empty std::function) makes an empty delegate.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, Delegate>>>
    Delegate(F&& f) : id_(detail::NextDelegateId()) {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || detail::IsStdFunction<D>)
            if (!f) return;
        if constexpr (kInline<D>) {
            ::new (static_cast<void*>(storage_.local)) D(std::forward<F>(f));
        } else {
            storage_.box = detail::NewCallable<D>(std::forward<F>(f));
        }
        ops_ = &kOps<D>;
    }

    Delegate(const Delegate& other)
        : call_(other.call_), target_(other.target_), type_(other.type_), id_(other.id_), kind_(other.kind_) {
        std::memcpy(method_, other.method_, sizeof method_);
        if (other.ops_) other.ops_->copy(storage_, other.storage_);
        ops_ = other.ops_;
    }
    Delegate(Delegate&& other) noexcept
        : call_(other.call_), target_(other.target_), storage_(other.storage_), ops_(other.ops_), type_(other.type_),
          id_(other.id_), kind_(other.kind_) {
        std::memcpy(method_, other.method_, sizeof method_);
        other.ops_ = nullptr;
    }
    Delegate& operator=(const Delegate& other) {
        if (this != &other) {
            Delegate copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    Delegate& operator=(Delegate&& other) noexcept {
        if (this != &other) {
            Release();
            call_ = other.call_;
            target_ = other.target_;
            std::memcpy(method_, other.method_, sizeof method_);
            storage_ = other.storage_;
            ops_ = other.ops_;
            type_ = other.type_;
            id_ = other.id_;
            kind_ = other.kind_;
            other.ops_ = nullptr;
        }
        return *this;
    }
    ~Delegate() { Release(); }

    // A free function: equal to every delegate of the same function.
    Delegate(void (*f)(Args...)) : call_(&CallFree), type_(&typeid(f)), kind_(Kind::Free) {
        std::memcpy(method_, &f, sizeof f);
    }

    // An object and one of its member functions: equal by (object, function). Held inline.
    template <class T>
    Delegate(T* object, void (T::*method)(Args...))
        : call_(&CallMember<T, void (T::*)(Args...)>), target_(object), type_(&typeid(method)), kind_(Kind::Member) {
        static_assert(sizeof method <= sizeof method_);
        std::memcpy(method_, &method, sizeof method);
    }
    template <class T>
    Delegate(const T* object, void (T::*method)(Args...) const)
        : call_(&CallMember<const T, void (T::*)(Args...) const>), target_(object), type_(&typeid(method)),
          kind_(Kind::Member) {
        static_assert(sizeof method <= sizeof method_);
        std::memcpy(method_, &method, sizeof method);
    }

    void operator()(Args... args) const {
        if (call_)
            call_(*this, std::forward<Args>(args)...);
        else if (ops_)
            ops_->call(storage_, std::forward<Args>(args)...);
    }
    explicit operator bool() const { return call_ != nullptr || ops_ != nullptr; }
    const void* Target() const { return target_; }
    EventHandle Id() const { return id_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.kind_ != b.kind_) return false;
        if (a.kind_ == Kind::Callable) return a.id_ == b.id_;
        return a.target_ == b.target_ && *a.type_ == *b.type_ &&
               std::memcmp(a.method_, b.method_, sizeof a.method_) == 0;
    }

private:
    enum class Kind : unsigned char { Callable, Free, Member };
    using Call = void (*)(const Delegate&, Args...);

    static void CallFree(const Delegate& d, Args... args) {
        void (*f)(Args...);
        std::memcpy(&f, d.method_, sizeof f);
        f(std::forward<Args>(args)...);
    }
    template <class Object, class Method>
    static void CallMember(const Delegate& d, Args... args) {
        Method method;
        std::memcpy(&method, d.method_, sizeof method);
        Object* object = static_cast<Object*>(const_cast<void*>(d.target_));
        (object->*method)(std::forward<Args>(args)...);
    }

    // A callable's place: inline when it is trivially copyable and fits, else a block it owns.
    union Storage {
        void* box;
        alignas(void*) unsigned char local[2 * sizeof(void*)];
    };
    struct Ops {
        void (*call)(const Storage&, Args...);
        void (*copy)(Storage& to, const Storage& from);
        void (*destroy)(Storage&) noexcept;
    };
    template <class D>
    static constexpr bool kInline = std::is_trivially_copyable_v<D> && sizeof(D) <= sizeof(Storage::local) &&
                                    alignof(D) <= alignof(void*);
    template <class D>
    static D& CallableIn(const Storage& s) {
        // Called as a non-const object, as std::function calls what it holds.
        if constexpr (kInline<D>)
            return *std::launder(reinterpret_cast<D*>(const_cast<unsigned char*>(s.local)));
        else
            return *static_cast<D*>(s.box);
    }
    template <class D>
    static void CallCallable(const Storage& s, Args... args) {
        std::invoke(CallableIn<D>(s), std::forward<Args>(args)...);
    }
    template <class D>
    static void CopyCallable(Storage& to, const Storage& from) {
        if constexpr (kInline<D>)
            to = from;
        else
            to.box = detail::NewCallable<D>(CallableIn<D>(from));
    }
    template <class D>
    static void DestroyCallable(Storage& s) noexcept {
        if constexpr (!kInline<D>) {
            static_cast<D*>(s.box)->~D();
            detail::FreeCallable<D>(s.box);
        }
    }
    template <class D>
    static constexpr Ops kOps{&CallCallable<D>, &CopyCallable<D>, &DestroyCallable<D>};

    void Release() noexcept {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }

    // What a call reads first, so that it shares a cache line with the entry's handle.
    Call call_ = nullptr;
    const void* target_ = nullptr;
    alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
    Storage storage_{};
    const Ops* ops_ = nullptr;
    const std::type_info* type_ = nullptr;
    EventHandle id_ = 0;
    Kind kind_ = Kind::Callable;
};

template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        if (!list_) return;
        list_->DetachSubscriptions();
        if (list_->depth > 0) {
            // A handler destroyed the event: its dispatches skip the rest and the last one frees the list.
            MarkAllRemoved(*list_);
            list_->orphaned = true;
        } else {
            FreeList(list_);
        }
    }

    // Appends a handler; returns a handle that removes exactly this entry.
    EventHandle Add(Handler handler) {
        List& list = Writable();
        const EventHandle handle = detail::NextDelegateId();
        // A dispatch may be running a handler of the current buffer: grow into a new one and keep this.
        if (list.depth > 0 && list.entries.size() == list.entries.capacity()) Grow(list);
        list.entries.push_back(Entry{handle, handle, std::move(handler)});
        return handle;
    }
    template <class T>
    EventHandle Add(T* object, void (T::*method)(Args...)) {
        return Add(Handler(object, method));
    }

    // Appends a handler and gives the subscription that removes it.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const EventHandle handle = Add(std::move(handler));
        return Subscription(list_, this, &RemoveHandle, handle);
    }
    template <class T>
    [[nodiscard]] Subscription Subscribe(T* object, void (T::*method)(Args...)) {
        return Subscribe(Handler(object, method));
    }

    // Removes the last entry equal to the handler; false when there is none.
    bool Remove(const Handler& handler) {
        if (!list_) return false;
        const Entries& entries = list_->entries;
        for (std::size_t i = entries.size(); i-- > 0;)
            if (entries[i].handle != 0 && entries[i].handler == handler) return RemoveAt(*list_, i);
        return false;
    }
    template <class T>
    bool Remove(T* object, void (T::*method)(Args...)) {
        return Remove(Handler(object, method));
    }
    bool Remove(EventHandle handle) {
        if (!list_ || handle == 0) return false;
        // Entries keep the order of their handles: holes keep theirs until they are compacted away.
        const Entries& entries = list_->entries;
        auto it = std::lower_bound(entries.begin(), entries.end(), handle,
                                   [](const Entry& e, EventHandle h) { return e.order < h; });
        if (it == entries.end() || it->handle != handle) return false;
        return RemoveAt(*list_, static_cast<std::size_t>(it - entries.begin()));
    }
    bool Contains(const Handler& handler) const {
        if (!list_) return false;
        for (const Entry& e : list_->entries)
            if (e.handle != 0 && e.handler == handler) return true;
        return false;
    }

    void Clear() {
        if (!list_) return;
        if (list_->depth > 0) {
            MarkAllRemoved(*list_);
        } else {
            list_->entries.clear();
            list_->holes = 0;
        }
    }
    std::size_t Count() const { return list_ ? list_->entries.size() - list_->holes : 0; }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        List* list = list_;
        if (!list || list->entries.size() == list->holes) return;
        const DispatchScope scope(*list);
        // Indices stay valid through a dispatch: nothing is compacted while one runs.
        const std::size_t count = list->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& entry = list->entries[i];
            if (entry.handle != 0) entry.handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

private:
    struct Entry {
        // 0 for a hole: a removed entry whose place is kept until the next compaction.
        EventHandle handle;
        // A hole keeps the handle it had, so the list stays ordered for the search.
        EventHandle order;
        Handler handler;
    };
    using Entries = std::vector<Entry, detail::SmallBlockAllocator<Entry>>;
    struct List : detail::EventListBase {
        Entries entries;
        // Buffers replaced during a dispatch, kept while a handler of theirs may be running.
        std::vector<Entries> retired;
    };

    struct DispatchScope {
        List& list;
        explicit DispatchScope(List& l) : list(l) { ++list.depth; }
        ~DispatchScope() {
            if (--list.depth == 0) Settle(list);
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;
    };

    static bool RemoveHandle(void* event, EventHandle handle) { return static_cast<Event*>(event)->Remove(handle); }

    List& Writable() {
        if (!list_) list_ = ::new (detail::AllocateSmallBlock(sizeof(List))) List();
        return *list_;
    }
    static void FreeList(List* list) noexcept {
        list->~List();
        detail::FreeSmallBlock(list, sizeof(List));
    }

    // The outermost dispatch ended: what it kept alive goes now.
    static void Settle(List& list) {
        if (list.orphaned) {
            FreeList(&list);
            return;
        }
        list.retired.clear();
        if (list.sweep) {
            list.sweep = false;
            Compact(list);
        }
    }

    // Copies (not moves) the entries into a larger buffer, so the running handler stays where it is.
    static void Grow(List& list) {
        Entries grown;
        grown.reserve(std::max<std::size_t>(8, list.entries.size() * 2));
        for (const Entry& e : list.entries)
            grown.push_back(e.handle != 0 ? e : Entry{0, e.order, Handler()});
        list.retired.push_back(std::move(list.entries));
        list.entries = std::move(grown);
    }

    static void Compact(List& list) {
        std::erase_if(list.entries, [](const Entry& e) { return e.handle == 0; });
        list.holes = 0;
    }

    static void MarkAllRemoved(List& list) {
        for (Entry& e : list.entries)
            if (e.handle != 0) {
                e.handle = 0;
                ++list.holes;
            }
        list.sweep = true;
    }

    static bool RemoveAt(List& list, std::size_t index) {
        Entry& entry = list.entries[index];
        entry.handle = 0;
        ++list.holes;
        if (list.depth > 0) {
            // It may be the running handler, or one a nested dispatch runs.
            list.sweep = true;
            return true;
        }
        entry.handler = Handler(); // what the handler holds goes now
        // Compacted once holes are half the list: each entry moves O(1) times per removal, amortised.
        if (list.holes * 2 > list.entries.size()) Compact(list);
        return true;
    }

    List* list_ = nullptr;
};

} // namespace Engine
