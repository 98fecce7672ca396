/*
 * Turns XP signals into queued toasts and takes them through a cycle of show, wait and hidden.
 * Enqueue and OnHidden both end in ProcessQueue, which takes one toast, and only while
 * isProcessingToast is false. It starts a timeout and then dispatches the text; the hidden signal
 * or the timeout, whichever comes first, clears the flag and runs ProcessQueue again.
 */
#include "game/ui/ToastSystem.h"

#include <string>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/tasks/Waits.h"
#include "game/context/IContext.h"
#include "game/player/PlayerModel.h"

namespace Tarsk::Systems {

namespace {
std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains the placeholder is
    // not replaced again. With "{xp}" and "25", "+{xp} XP" becomes "+25 XP".
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}
} // namespace

ToastSystem::~ToastSystem() {
    CancelWait();
}

Engine::Task<> ToastSystem::InitImpl() {
    Engine::Task<> baseInit = System::InitImpl();
    co_await baseInit;
    std::shared_ptr<IContext> context = Context();
    lockitSystem = context->Get<ILockitSystem>();
    hiddenWatcher = std::make_shared<Code::Signals::SignalWatcher<>>([this] { OnHidden(); },
                                                                      context->Signals().Get<ToastHiddenSignal>());
    xpWatcher = std::make_shared<Code::Signals::SignalWatcher<int>>(
        [this](const int& xp) { Enqueue(std::make_shared<Code::Model::Toast::XpGainedToast>(xp)); },
        context->Signals().Get<Model::XpGainedSignal>());
    // The hidden watcher goes on first, so an answer to the very first toast is already heard.
    hiddenWatcher->On();
    xpWatcher->On();
}

Engine::Task<> ToastSystem::StopImpl() {
    if (xpWatcher) xpWatcher->Off();
    if (hiddenWatcher) hiddenWatcher->Off();
    CancelWait();
    return System::StopImpl();
}

void ToastSystem::Enqueue(ToastModel model) {
    toastQueue.push_back(std::move(model));
    ProcessQueue();
}

void ToastSystem::ProcessQueue() {
    if (toastQueue.empty() || isProcessingToast) return;
    // Set before the dispatch in Show, so a toast enqueued during it only joins the queue.
    isProcessingToast = true;
    ToastModel model = std::move(toastQueue.front());
    toastQueue.pop_front();
    // The wait starts before the signal: the window may answer within the dispatch.
    const std::uint64_t toast = ++shownToasts;
    CancelWait();
    hiddenWait = std::make_unique<Engine::CancellationTokenSource>();
    // The wait gets a weak pointer and so does not keep the system alive for the length of the
    // timeout.
    WaitForHidden(weak_from_this(), toast, hiddenWait->Token()).Forget();
    Show(model);
}

void ToastSystem::Show(const ToastModel& model) {
    using Code::Model::Toast::ToastType;
    // The type check makes the static_cast below valid; a null model is reported as -1. After a
    // throw the flag stays set until the wait started in ProcessQueue runs out, and then the queue
    // moves on.
    if (!model || model->Type() != ToastType::XpGained) {
        std::string message = "Unknown toast type: ";
        message += Engine::ToString(model ? static_cast<int>(model->Type()) : -1);
        throw Engine::ArgumentOutOfRangeException(message);
    }
    const auto& xp = static_cast<const Code::Model::Toast::XpGainedToast&>(*model);
    // Without a lockit system the toast is still dispatched, with an empty text.
    std::string text = lockitSystem ? lockitSystem->GetLockit(std::string("toast_xp_gained")) : std::string();
    text = ReplaceAll(std::move(text), "{xp}", Engine::ToString(xp.Xp()));
    Context()->Signals().Get<ShowToastSignal>()->Dispatch(text, LENGTH_SHORT);
}

void ToastSystem::OnHidden() {
    // The old wait ends before the next toast starts, so it cannot count against that toast.
    CancelWait();
    isProcessingToast = false;
    ProcessQueue();
}

void ToastSystem::CancelWait() {
    if (hiddenWait) hiddenWait->Cancel();
    hiddenWait.reset();
}

Engine::Task<> ToastSystem::WaitForHidden(std::weak_ptr<System> self, std::uint64_t toast,
                                          Engine::CancellationToken token) {
    try {
        Engine::Task<> delay =
            Engine::Delay(HIDDEN_TIMEOUT, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
        co_await delay;
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    }
    // The locked pointer keeps the system alive until ProcessQueue below returns.
    auto system = std::static_pointer_cast<ToastSystem>(self.lock());
    // The number ties the wait to its own toast: if the wait for toast 3 resumes when shownToasts
    // is already 4, it leaves toast 4 alone.
    if (!system || !system->isProcessingToast || system->shownToasts != toast) co_return;
    Engine::Debug::LogWarning("ToastSystem: no ToastHiddenSignal came for a toast; showing the next one");
    // Dropped without Cancel, as the delay behind this source has already run out.
    system->hiddenWait.reset();
    system->isProcessingToast = false;
    system->ProcessQueue();
}

} // namespace Tarsk::Systems
