#include "engine/tasks/Cancellation.h"

#include "engine/base/Exceptions.h"
#include "engine/tasks/Waits.h"

namespace Engine {

void detail::CancelState::Cancel() {
    if (canceled) return;
    canceled = true;
    auto pending = std::move(callbacks);
    callbacks.clear();
    for (auto& [id, cb] : pending) cb();
}

void CancellationTokenRegistration::Dispose() {
    if (auto s = state_.lock()) {
        auto& cbs = s->callbacks;
        for (auto it = cbs.begin(); it != cbs.end(); ++it) {
            if (it->first == id_) {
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
    state_->callbacks.emplace_back(id, std::move(callback));
    return CancellationTokenRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

CancellationTokenSource::~CancellationTokenSource() {
    for (auto& link : links_) link.Dispose();
}

void CancellationTokenSource::CancelAfter(float seconds, DelayType type) {
    std::weak_ptr<detail::CancelState> weak = state_;
    double start = ClockNow(type);
    PlayerLoop::Schedule(PlayerLoopTiming::Update, [weak, start, seconds, type] {
        auto s = weak.lock();
        if (!s || s->canceled) return true;
        if (ClockNow(type) - start + kDelayTolerance < seconds) return false;
        s->Cancel();
        return true;
    });
}

std::shared_ptr<CancellationTokenSource>
CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    auto source = std::make_shared<CancellationTokenSource>();
    std::weak_ptr<detail::CancelState> weak = source->state_;
    for (const auto& token : tokens) {
        source->links_.push_back(token.Register([weak] {
            if (auto s = weak.lock()) s->Cancel();
        }));
    }
    return source;
}

} // namespace Engine
