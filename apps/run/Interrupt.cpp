#include "apps/run/Interrupt.h"

#include <atomic>
#include <csignal>

#include <signal.h>

namespace Ktvr::Run {

namespace {

// Set by the handler on whichever thread takes the signal, read by the frame loop.
std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may only touch a lock-free flag");

extern "C" void OnSignal(int signal) {
    int none = 0;
    if (caught.compare_exchange_strong(none, signal)) return;
    // The second signal: the default action, at once (delivered when the handler returns).
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

} // namespace

void CatchInterrupts() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Writes and waits in flight go on; the flag is looked at between frames.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

int CaughtSignal() { return caught.load(); }

} // namespace Ktvr::Run
