#pragma once
// Cancellation. A token reads a source's state; the default token is never cancelled. Callbacks
// registered on a token run inside Cancel(), at once when registered on a cancelled token.
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/base/SmallBlocks.h"
#include "engine/time/PlayerLoop.h"

namespace Engine {

enum class DelayType { DeltaTime, UnscaledDeltaTime, Realtime };

namespace detail {
struct CancelState {
    // A registered callback, or a linked source's state to cancel in turn (held weakly: the linked
    // source unregisters when it goes, and a link made at every start needs no callback object).
    struct Callback {
        std::uint64_t id = 0;
        std::function<void()> run;
        std::weak_ptr<CancelState> linked;
    };
    bool canceled = false;
    std::uint64_t nextId = 1;
    std::vector<Callback, SmallBlockAllocator<Callback>> callbacks;
    void Cancel();
};
} // namespace detail

class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<detail::CancelState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    // Removes the callback if it has not run.
    void Dispose();

private:
    std::weak_ptr<detail::CancelState> state_;
    std::uint64_t id_ = 0;
};

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->canceled; }
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    void ThrowIfCancellationRequested() const;
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.state_ == b.state_; }

private:
    friend class CancellationTokenSource;
    std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->canceled; }
    void Cancel() { state_->Cancel(); }
    // Cancels once the delay has passed in the frame loop.
    void CancelAfter(float seconds, DelayType type = DelayType::DeltaTime);
    // A source that is cancelled when any of the tokens is (or with its own Cancel).
    static std::shared_ptr<CancellationTokenSource> CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);

private:
    std::shared_ptr<detail::CancelState> state_;
    std::vector<CancellationTokenRegistration, detail::SmallBlockAllocator<CancellationTokenRegistration>> links_;
};

// A linked source kept in a coroutine frame (or any scope) that cancels itself on every way out: the
// normal end, a failure, a cancellation and the frame's destruction. Loops started with its token end
// with the scope that started them, not only on the path that remembered to cancel them.
class CancellationScope {
public:
    explicit CancellationScope(std::initializer_list<CancellationToken> tokens);
    ~CancellationScope();
    CancellationScope(const CancellationScope&) = delete;
    CancellationScope& operator=(const CancellationScope&) = delete;

    CancellationToken Token() const { return source_->Token(); }
    bool IsCancellationRequested() const { return source_->IsCancellationRequested(); }
    void Cancel() { source_->Cancel(); }

private:
    std::shared_ptr<CancellationTokenSource> source_;
};

} // namespace Engine
