#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
// Frame deltas summed in floating point may fall a hair short; that counts as reached.
constexpr double kSlack = 1e-6;
} // namespace

// The enabled systems, stepped once per frame.
struct ParticleRuntime {
    static ParticleRuntime& Get() {
        static ParticleRuntime* runtime = new ParticleRuntime(); // lives for the process: hooks point at it
        return *runtime;
    }
    ParticleRuntime() {
        Application::AddFrameHook(FramePhase::Update, 300, [this] { Step(); });
        Application::AddResetHook([this] {
            systems.clear();
            stepping.clear();
        });
    }
    void Step() {
        // A snapshot: a stopped callback may enable or disable systems (a removed one is cleared here).
        stepping.assign(systems.begin(), systems.end());
        inStep = true;
        const double scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
        for (ParticleSystem* system : stepping)
            if (system && !system->stopped_)
                system->Advance(system->main_.useUnscaledTime ? unscaled : scaled);
        inStep = false;
    }
    void Add(ParticleSystem* system) {
        if (std::find(systems.begin(), systems.end(), system) == systems.end()) systems.push_back(system);
    }
    void Remove(ParticleSystem* system) {
        std::erase(systems, system);
        if (inStep)
            std::replace(stepping.begin(), stepping.end(), system, static_cast<ParticleSystem*>(nullptr));
    }
    std::vector<ParticleSystem*> systems;
    std::vector<ParticleSystem*> stepping;
    bool inStep = false;
};

// Hooks do not run in edit mode, so a system may go without OnDisable: the list never keeps it.
ParticleSystem::~ParticleSystem() {
    ParticleRuntime::Get().Remove(this);
}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> out;
    for (auto& system : GetComponentsInChildren<ParticleSystem>(true))
        out.push_back(system.get());
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren))
        system->PlayOne();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Systems(withChildren))
        system->StopOne(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren)) {
        system->births_.clear();
        system->head_ = 0;
        system->CheckStopped();
    }
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    if (stopped_) {
        // Particles of a stopped system start a run of their own; the clock starts with them.
        stopped_ = false;
        clock_ = 0;
        emitClock_ = 0;
    }
    births_.insert(births_.end(), static_cast<std::size_t>(count), clock_);
}

float ParticleSystem::time() const {
    if (main_.duration <= 0) return 0;
    if (main_.loop) return static_cast<float>(std::fmod(emitClock_, static_cast<double>(main_.duration)));
    return static_cast<float>(std::min(emitClock_, static_cast<double>(main_.duration)));
}

void ParticleSystem::PlayOne() {
    if (playing_ && emitting_) return;
    if (stopped_) {
        clock_ = 0;
        births_.clear();
        head_ = 0;
    }
    // A restart after Stop begins a new cycle; particles still alive live on.
    emitClock_ = 0;
    emittedByRate_ = 0;
    playing_ = true;
    emitting_ = true;
    stopped_ = false;
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        births_.clear();
        head_ = 0;
    }
    CheckStopped();
}

void ParticleSystem::Advance(double dt) {
    if (dt < 0) dt = 0;
    const double start = emitClock_;
    clock_ += dt;
    if (emitting_) {
        double end = start + dt;
        const double duration = main_.duration;
        bool finished = false;
        if (!main_.loop && end >= duration - kSlack) {
            end = duration;
            finished = true;
        }
        emitClock_ = end;
        const double rate = emission_.rateOverTime > 0 ? emission_.rateOverTime : 0;
        const auto target = static_cast<long long>(std::floor(rate * end + kSlack));
        // Each particle is born at its moment on the emission clock, so its age is exact.
        const double offset = clock_ - (start + dt);
        for (long long i = emittedByRate_ + 1; i <= target; ++i)
            births_.push_back(offset + static_cast<double>(i) / rate);
        if (target > emittedByRate_) emittedByRate_ = target;
        if (finished) emitting_ = false;
    }
    Expire();
    CheckStopped();
}

void ParticleSystem::Expire() {
    // Births are in ascending order (each step's births follow the last step's clock), so the
    // expired particles are a prefix.
    const double limit = clock_ - (main_.startLifetime - kSlack);
    while (head_ < births_.size() && births_[head_] <= limit)
        ++head_;
    // Dead entries are dropped in bulk, so a frame moves no memory most of the time.
    if (head_ == births_.size()) {
        births_.clear();
        head_ = 0;
    } else if (head_ >= 256 && head_ * 2 >= births_.size()) {
        births_.erase(births_.begin(), births_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
}

void ParticleSystem::CheckStopped() {
    if (stopped_ || emitting_ || particleCount() > 0) return;
    stopped_ = true;
    playing_ = false;
    if (main_.stopAction != ParticleSystemStopAction::Callback || !owner()) return;
    for (auto& handler : GetComponents<IParticleSystemStoppedHandler>()) {
        auto* component = dynamic_cast<Component*>(handler.get());
        Behaviour* behaviour = component ? component->AsBehaviour() : nullptr;
        if (behaviour && !behaviour->enabled()) continue;
        try {
            handler->OnParticleSystemStopped();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

void ParticleSystem::OnEnable() {
    ParticleRuntime::Get().Add(this);
    if (!enabledOnce_) {
        enabledOnce_ = true;
        if (main_.playOnAwake) PlayOne();
    }
}

void ParticleSystem::OnDisable() {
    ParticleRuntime::Get().Remove(this);
}

} // namespace Engine

// The stored fields of ParticleSystem's types.
ENGINE_DEFINE_FIELDS(::Engine::ParticleMainModule, duration, loop, startLifetime, playOnAwake, useUnscaledTime,
                     stopAction)
ENGINE_DEFINE_FIELDS(::Engine::ParticleEmissionModule, rateOverTime)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::ParticleSystem, Behaviour, main_, emission_)
