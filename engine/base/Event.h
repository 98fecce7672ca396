#pragma once
// Delegates and events. An event keeps an ordered handler list: adding appends (a handler added twice
// runs twice), removing takes out the last equal entry, and a dispatch runs over the list as it stood
// when the dispatch began: a dispatch holds the list it runs over, and a change while one does goes to
// a copy that replaces it; with no dispatch running the list is changed in place, so adding n handlers
// costs O(n). Not for use from several threads at once. Delegates made from an object
// and a member function, or from a free function, compare equal to others made from the same; a lambda
// only equals itself and is removed through the handle Add returned. A throwing handler stops the
// dispatch and the failure reaches the caller.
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
    EventHandle Add(Handler handler) {
        EventHandle handle = detail::NextDelegateId();
        Writable().push_back(Entry{std::move(handler), handle});
        return handle;
    }
    template <class T>
    EventHandle Add(T* object, void (T::*method)(Args...)) {
        return Add(Handler(object, method));
    }

    // Removes the last entry equal to the handler; false when there is none.
    bool Remove(const Handler& handler) {
        return RemoveLastWhere([&](const Entry& e) { return e.handler == handler; });
    }
    template <class T>
    bool Remove(T* object, void (T::*method)(Args...)) {
        return Remove(Handler(object, method));
    }
    bool Remove(EventHandle handle) {
        return RemoveLastWhere([&](const Entry& e) { return e.handle == handle; });
    }

    void Clear() { list_.reset(); }
    std::size_t Count() const { return list_ ? list_->size() : 0; }
    bool Empty() const { return Count() == 0; }

    // Runs the handlers of the list as it stands now; changes made by a handler apply to later dispatches.
    void Invoke(Args... args) const {
        if (Empty()) return;
        const std::shared_ptr<const List> snapshot = list_;
        for (const Entry& e : *snapshot) e.handler(args...);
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
        EventHandle handle;
    };
    using List = std::vector<Entry>;

    // The list to change: the current one, or a copy of it that takes its place while a dispatch holds
    // it (the dispatch goes on over the list it began with).
    List& Writable() {
        if (!list_)
            list_ = std::make_shared<List>();
        else if (list_.use_count() > 1)
            list_ = std::make_shared<List>(*list_);
        return *list_;
    }

    template <class Pred>
    bool RemoveLastWhere(Pred pred) {
        if (!list_) return false;
        for (std::size_t i = list_->size(); i-- > 0;) {
            if (pred((*list_)[i])) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    // Shared with the dispatches running over it.
    std::shared_ptr<List> list_;
};

} // namespace Engine
