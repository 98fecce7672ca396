#pragma once
// Delegates and events. An event keeps an ordered handler list: adding appends (a handler added twice
// runs twice), removing takes out the last equal entry, and a dispatch runs over the list as it stood
// when the dispatch began: a dispatch holds the list it runs over, and a change while one does goes to
// a copy that replaces it; with no dispatch running the list is changed in place, so adding n handlers
// costs O(n). Removing by handle finds the entry by binary search (handles rise in the list) and
// leaves a hole that later removals compact, so it costs O(log n) amortised, also in long lists of
// watchers. Not for use from several threads at once. Delegates made from an object
// and a member function, or from a free function, compare equal to others made from the same; a lambda
// only equals itself and is removed through the handle Add returned. A throwing handler stops the
// dispatch and the failure reaches the caller.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

using EventHandle = std::uint64_t;

namespace detail {
inline EventHandle NextDelegateId() {
    static std::atomic<EventHandle> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
} // namespace detail

template <class... Args>
class Delegate {
public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;

    // A lambda or other callable: equal only to copies of this delegate.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, Delegate>>>
    Delegate(F&& f) : fn_(std::forward<F>(f)), id_(detail::NextDelegateId()) {}

    // A free function: equal to every delegate of the same function.
    Delegate(void (*f)(Args...)) : fn_(f), kind_(Kind::Free) {
        std::memcpy(method_, &f, sizeof f);
        type_ = typeid(f);
    }

    // An object and one of its member functions: equal by (object, function).
    template <class T>
    Delegate(T* object, void (T::*method)(Args...))
        : fn_([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }),
          kind_(Kind::Member), target_(object), type_(typeid(method)) {
        static_assert(sizeof method <= sizeof method_);
        std::memcpy(method_, &method, sizeof method);
    }
    template <class T>
    Delegate(const T* object, void (T::*method)(Args...) const)
        : fn_([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }),
          kind_(Kind::Member), target_(object), type_(typeid(method)) {
        static_assert(sizeof method <= sizeof method_);
        std::memcpy(method_, &method, sizeof method);
    }

    void operator()(Args... args) const {
        if (fn_) fn_(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    const void* Target() const { return target_; }
    EventHandle Id() const { return id_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.kind_ != b.kind_) return false;
        switch (a.kind_) {
        case Kind::Callable: return a.id_ == b.id_;
        case Kind::Free: return a.type_ == b.type_ && std::memcmp(a.method_, b.method_, sizeof a.method_) == 0;
        case Kind::Member:
            return a.target_ == b.target_ && a.type_ == b.type_ &&
                   std::memcmp(a.method_, b.method_, sizeof a.method_) == 0;
        }
        return false;
    }

private:
    enum class Kind { Callable, Free, Member };
    Function fn_;
    Kind kind_ = Kind::Callable;
    const void* target_ = nullptr;
    std::type_index type_ = typeid(void);
    alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
    EventHandle id_ = 0;
};

template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Appends a handler; returns a handle that removes exactly this entry.
    EventHandle Add(Handler handler) { return Append(std::move(handler)); }
    template <class T>
    EventHandle Add(T* object, void (T::*method)(Args...)) {
        return Add(Handler(object, method));
    }

    // Removes the last entry equal to the handler; false when there is none.
    bool Remove(const Handler& handler) {
        if (!list_) return false;
        const std::vector<Entry>& entries = list_->entries;
        for (std::size_t i = entries.size(); i-- > 0;)
            if (entries[i].handle != 0 && entries[i].handler == handler) return RemoveAt(i);
        return false;
    }
    template <class T>
    bool Remove(T* object, void (T::*method)(Args...)) {
        return Remove(Handler(object, method));
    }
    bool Remove(EventHandle handle) {
        if (!list_ || handle == 0) return false;
        // Entries keep the order of their handles: holes keep theirs until they are compacted away.
        const std::vector<Entry>& entries = list_->entries;
        auto it = std::lower_bound(entries.begin(), entries.end(), handle,
                                   [](const Entry& e, EventHandle h) { return HandleOf(e) < h; });
        if (it == entries.end() || it->handle != handle) return false;
        return RemoveAt(static_cast<std::size_t>(it - entries.begin()));
    }

    void Clear() { list_.reset(); }
    std::size_t Count() const { return list_ ? list_->entries.size() - list_->holes : 0; }
    bool Empty() const { return Count() == 0; }

    // Runs the handlers of the list as it stands now; changes made by a handler apply to later dispatches.
    void Invoke(Args... args) const {
        if (Empty()) return;
        const std::shared_ptr<const List> snapshot = list_;
        for (const Entry& e : snapshot->entries)
            if (e.handle != 0) e.handler(args...);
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
        Handler handler;
        // 0 for a hole: a removed entry whose place is kept until the next compaction.
        EventHandle handle;
        // A hole keeps the handle it had, so the list stays ordered for the search.
        EventHandle order;
    };
    struct List {
        std::vector<Entry> entries;
        std::size_t holes = 0;
    };
    static EventHandle HandleOf(const Entry& e) { return e.order; }

    EventHandle Append(Handler handler) {
        EventHandle handle = detail::NextDelegateId();
        Writable().entries.push_back(Entry{std::move(handler), handle, handle});
        return handle;
    }

    // The list to change: the current one, or a copy of it that takes its place while a dispatch holds
    // it (the dispatch goes on over the list it began with). A copy leaves the holes behind.
    List& Writable() {
        if (!list_) {
            list_ = std::make_shared<List>();
        } else if (list_.use_count() > 1) {
            auto copy = std::make_shared<List>();
            copy->entries.reserve(list_->entries.size() - list_->holes);
            for (const Entry& e : list_->entries)
                if (e.handle != 0) copy->entries.push_back(e);
            list_ = std::move(copy);
        }
        return *list_;
    }

    bool RemoveAt(std::size_t index) {
        const List* before = list_.get();
        const EventHandle order = list_->entries[index].order;
        List& list = Writable();
        if (&list != before) {
            // The list was copied without its holes: find the entry again.
            auto it = std::lower_bound(list.entries.begin(), list.entries.end(), order,
                                       [](const Entry& e, EventHandle h) { return HandleOf(e) < h; });
            index = static_cast<std::size_t>(it - list.entries.begin());
        }
        Entry& entry = list.entries[index];
        entry.handler = Handler(); // what the handler holds goes now
        entry.handle = 0;
        ++list.holes;
        // Compacted once holes are half the list: each entry moves O(1) times per removal, amortised.
        if (list.holes * 2 > list.entries.size()) {
            std::erase_if(list.entries, [](const Entry& e) { return e.handle == 0; });
            list.holes = 0;
        }
        return true;
    }

    // Shared with the dispatches running over it.
    std::shared_ptr<List> list_;
};

} // namespace Engine
