/*
 * Spreads a cancellation from a shared state to the callbacks and linked sources registered on it.
 * Each registration adds an entry with an id, by which Dispose removes it; Cancel runs the entries
 * in the order they were added. The delayed form is polled from the frame loop.
 */
#include "engine/tasks/Cancellation.h"

#include "engine/base/Exceptions.h"
#include "engine/tasks/Waits.h"

namespace Engine {

void detail::CancelState::Cancel() {
    if (canceled) return;
    // Set first: a callback that cancels again returns at once, and one that registers another
    // runs it immediately.
    canceled = true;
    // Moved out so that a Dispose from a callback cannot invalidate the loop below.
    auto pending = std::move(callbacks);
    callbacks.clear();
    for (auto& callback : pending) {
        if (callback.run)
            callback.run();
        else if (auto linked = callback.linked.lock())
            linked->Cancel();
    }
}

void CancellationTokenRegistration::Dispose() {
    if (auto s = state_.lock()) {
        auto& cbs = s->callbacks;
        for (auto it = cbs.begin(); it != cbs.end(); ++it) {
            if (it->id == id_) {
                cbs.erase(it);
                break;
            }
        }
    }
    state_.reset();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return {};
    if (state_->canceled) {
        callback();
        return {};
    }
    auto id = state_->nextId++;
    state_->callbacks.push_back({id, std::move(callback), {}});
    return CancellationTokenRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource()
    : state_(std::allocate_shared<detail::CancelState>(detail::SmallBlockAllocator<detail::CancelState>())) {}

CancellationTokenSource::~CancellationTokenSource() {
    // Otherwise a long-lived parent would keep an entry for linked sources already gone.
    for (auto& link : links_) link.Dispose();
}

void CancellationTokenSource::CancelAfter(float seconds, DelayType type) {
    // Weak, so a waiting delay does not keep the state alive.
    std::weak_ptr<detail::CancelState> weak = state_;
    double start = ClockNow(type);
    PlayerLoop::Schedule(PlayerLoopTiming::Update, [weak, start, seconds, type] {
        auto s = weak.lock();
        if (!s || s->canceled) return true;
        // With start 10 and seconds 2, a clock of 12 cancels, and so does one short of it by no
        // more than the tolerance.
        if (ClockNow(type) - start + kDelayTolerance < seconds) return false;
        s->Cancel();
        return true;
    });
}

std::shared_ptr<CancellationTokenSource>
CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens) {
    auto source = std::allocate_shared<CancellationTokenSource>(detail::SmallBlockAllocator<CancellationTokenSource>());
    source->links_.reserve(tokens.size());
    for (const auto& token : tokens) {
        const auto& parent = token.state_;
        if (!parent) continue;
        if (parent->canceled) {
            source->Cancel();
            continue;
        }
        const auto id = parent->nextId++;
        // The empty run marks a link: Cancel then follows the weak state instead of calling.
        parent->callbacks.push_back({id, nullptr, source->state_});
        source->links_.push_back(CancellationTokenRegistration(parent, id));
    }
    return source;
}

CancellationScope::CancellationScope(std::initializer_list<CancellationToken> tokens)
    : source_(CancellationTokenSource::CreateLinkedTokenSource(tokens)) {}

// Tokens copied out share the state, so they read cancelled even after the source is gone.
CancellationScope::~CancellationScope() { source_->Cancel(); }

} // namespace Engine
