#include "engine/app/Application.h"
#include "engine/app/Restart.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/tasks/MainThread.h"
#include "engine/time/PlayerLoop.h"
#include "engine/base/SnapshotBuffer.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WorkerThread.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
struct Hook {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
};
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
int nextHookId = 1;

using Clock = std::chrono::steady_clock;
const Clock::time_point startup = Clock::now();

struct FrameScope {
    bool& flag;
    explicit FrameScope(bool& f) : flag(f) { flag = true; }
    ~FrameScope() { flag = false; }
};
} // namespace

Event<>& Application::quitting() {
    static Event<> event;
    return event;
}

void Application::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    quitting().Invoke();
    // The process ends once the loop stops: no worker thread may still be running then.
    WorkerThreads::WaitForAll();
}

int Application::AddFrameHook(FramePhase phase, int order, std::function<void()> hook) {
    auto& hooks = Hooks();
    int id = nextHookId++;
    hooks.push_back({id, phase, order, std::move(hook)});
    std::stable_sort(hooks.begin(), hooks.end(), [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    return id;
}

void Application::RemoveFrameHook(int id) {
    auto& hooks = Hooks();
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; }), hooks.end());
}

void Application::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

void Application::RunHooks(FramePhase phase) {
    // Copied: a hook may register or remove hooks.
    static std::vector<std::function<void()>> spare;
    detail::SnapshotBuffer<std::function<void()>> run(spare);
    for (const auto& h : Hooks())
        if (h.phase == phase) run.items.push_back(h.fn);
    for (auto& fn : run.items) fn();
}

void Application::Step(float dt) {
    if (inFrame_) throw InvalidOperationException("Application::Step called inside a frame");
    FrameScope scope(inFrame_);
    if (dt < 0) dt = 0;

    Time::frameCount_++;
    Time::unscaledDeltaTime_ = dt;
    Time::deltaTime_ = static_cast<double>(dt) * Time::timeScale_;
    Time::unscaledTime_ += dt;
    Time::time_ += Time::deltaTime_;
    if (clockMode_ == ClockMode::Real)
        Time::realtime_ = std::chrono::duration<double>(Clock::now() - startup).count();
    else
        Time::realtime_ += dt;

    MainThread::Drain();
    RunHooks(FramePhase::Input);
    RunFixedSteps();
    PlayerLoop::Run(PlayerLoopTiming::Update);
    RunHooks(FramePhase::Update);
    PlayerLoop::Run(PlayerLoopTiming::LateUpdate);
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::Layout);
    PlayerLoop::Run(PlayerLoopTiming::EndOfFrame);
    RunHooks(FramePhase::DeferredDestroy);
}

void Application::RunFixedSteps() {
    constexpr double kMaxAccumulation = 1.0 / 3.0;
    Time::fixedAccumulator_ = std::min(Time::fixedAccumulator_ + Time::deltaTime_, kMaxAccumulation);
    const double frameDelta = Time::deltaTime_;
    // Frame deltas that sum to whole steps in exact arithmetic may fall a hair short in floating point.
    constexpr double kSlack = 1e-6;
    while (Time::fixedAccumulator_ + kSlack * Time::fixedDeltaTime_ >= Time::fixedDeltaTime_) {
        const double step = Time::fixedDeltaTime_;
        Time::fixedAccumulator_ = std::max(0.0, Time::fixedAccumulator_ - step);
        Time::deltaTime_ = step;
        RunHooks(FramePhase::FixedUpdate);
        Time::fixedTime_ += step;
    }
    Time::deltaTime_ = frameDelta;
}

bool Application::StepUntil(const std::function<bool()>& done, float dt, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(dt);
    }
    return done();
}

void Application::RunRealtime(const std::function<bool()>& done) {
    clockMode_ = ClockMode::Real;
    auto last = Clock::now();
    while (!quitRequested_ && !(done && done())) {
        int rate = Time::targetFrameRate_ > 0 ? Time::targetFrameRate_ : 60;
        auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        auto now = Clock::now();
        if (now - last < frame) std::this_thread::sleep_for(frame - (now - last));
        now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Step(dt);
    }
}

// The program's restart is the same tear-down the tests run between cases; its body stays a member,
// since it resets the loop's and the clock's private state.
void RestartEngine() { Application::ResetForTests(); }

void Application::ResetForTests() {
    // By index: a hook may register another (a runtime first reached while the scene is torn down
    // registers its own reset hook), which would move the list under a range loop.
    auto& resetHooks = ResetHooks();
    for (std::size_t i = 0; i < resetHooks.size(); ++i) resetHooks[i]();
    // Before the posts are dropped: a worker still running would post its completion into the next test.
    WorkerThreads::WaitForAll();
    detail::DestroySuspendedFrames();
    PlayerLoop::Clear();
    MainThread::Clear();
    UnobservedFailures::Clear();
    quitting().Clear();
    quitRequested_ = false;
    isPlaying_ = true;
    developmentBuild_ = false;
    platform_ = RuntimePlatform::LinuxPlayer;
    clockMode_ = ClockMode::Virtual;
    systemLanguage_ = SystemLanguage::English;
    deviceModel_ = "Headless";
    Time::deltaTime_ = Time::unscaledDeltaTime_ = 0;
    Time::time_ = Time::unscaledTime_ = Time::realtime_ = Time::sceneLoadTime_ = 0;
    Time::frameCount_ = 0;
    Time::timeScale_ = 1;
    Time::targetFrameRate_ = -1;
    Time::fixedDeltaTime_ = Time::kDefaultFixedDeltaTime;
    Time::fixedTime_ = Time::fixedAccumulator_ = 0;
}

} // namespace Engine
