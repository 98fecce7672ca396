/*
 * Links the subscriptions of an event into an intrusive doubly linked list whose head sits in the
 * event's list base. A new subscription goes in at the head, a moved one hands over its place, and
 * a reset one unlinks itself before its handler is removed. An event that goes first empties them
 * all, which turns their later resets into no-ops.
 */
#include "engine/base/Event.h"

#include <atomic>

namespace Engine {

namespace detail {

EventHandle NextDelegateId() {
    // Starts at 1 because 0 marks a removed entry or an empty subscription.
    static std::atomic<EventHandle> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void EventListBase::DetachSubscriptions() {
    for (Subscription* s = subscriptions; s;) {
        Subscription* next = s->next_;
        s->host_ = nullptr;
        s->event_ = nullptr;
        s->prev_ = s->next_ = nullptr;
        s = next;
    }
    subscriptions = nullptr;
}

} // namespace detail

Subscription::Subscription(detail::EventListBase* host, void* event, detail::RemoveByHandle remove, EventHandle handle)
    : host_(host), event_(event), remove_(remove), handle_(handle) {
    next_ = host_->subscriptions;
    if (next_) next_->prev_ = this;
    host_->subscriptions = this;
}

Subscription::Subscription(Subscription&& other) noexcept { TakeFrom(other); }

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        TakeFrom(other);
    }
    return *this;
}

// Takes the other's place in its event's chain; this is empty before.
void Subscription::TakeFrom(Subscription& other) noexcept {
    host_ = other.host_;
    event_ = other.event_;
    remove_ = other.remove_;
    handle_ = other.handle_;
    prev_ = other.prev_;
    next_ = other.next_;
    // The neighbours, or the head, still point at the other object's address.
    if (host_) {
        if (prev_)
            prev_->next_ = this;
        else
            host_->subscriptions = this;
        if (next_) next_->prev_ = this;
    }
    other.host_ = nullptr;
    other.event_ = nullptr;
    other.handle_ = 0;
    other.prev_ = other.next_ = nullptr;
}

void Subscription::Reset() {
    if (!host_) return;
    if (prev_)
        prev_->next_ = next_;
    else
        host_->subscriptions = next_;
    if (next_) next_->prev_ = prev_;
    // Emptied before the call, since destroying the handler may run code that reaches this
    // subscription again.
    void* event = event_;
    const EventHandle handle = handle_;
    host_ = nullptr;
    event_ = nullptr;
    handle_ = 0;
    prev_ = next_ = nullptr;
    remove_(event, handle);
}

} // namespace Engine
