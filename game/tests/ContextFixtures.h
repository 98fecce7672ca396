/*
 * Provides the building blocks for the context tests. ScriptedSystem writes its name and the step
 * to a trace shared by several systems, which makes the order across systems visible, and its
 * public fields let a test delay or fail a step. TestContext forwards its two set-up steps to
 * functions the test assigns before calling Create.
 */
#pragma once
// Scripted systems that record what reaches them, and a context whose set-up steps a test supplies.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/tasks/Waits.h"
#include "game/context/Context.h"

namespace Tarsk::Testing {

using Trace = std::vector<std::string>;

// Two unrelated interfaces allow one ScriptedSystem to be registered under either key.
class IService : public virtual Systems::ISystem {};
class IOtherService : public virtual Systems::ISystem {};

class ScriptedSystem : public Systems::System, public virtual IService, public virtual IOtherService {
public:
    ScriptedSystem(std::string name, std::shared_ptr<Trace> trace)
        : name(std::move(name)), trace(std::move(trace)) {}

    int initFrames = 0;
    bool failInit = false;
    bool failStop = false;
    bool failResume = false;
    // Runs inside ResumeImpl and InitImpl, before the failure checks.
    std::function<void()> during;
    // Counted rather than traced, so that an update adds no allocation of its own.
    int updates = 0;
    int gizmos = 0;

protected:
    Engine::Task<> InitImpl() override {
        trace->push_back(name + ".Init");
        // The step is traced before this call and before a failure, so a failing step still shows
        // that it was entered.
        if (during) during();
        if (initFrames > 0) co_await Engine::DelayFrame(initFrames);
        if (failInit) throw Engine::InvalidOperationException(name + " failed to init");
        trace->push_back(name + ".Initialized");
    }
    Engine::Task<> StopImpl() override {
        trace->push_back(name + ".Stop");
        if (failStop) throw Engine::InvalidOperationException(name + " failed to stop");
        // Makes the function a coroutine, so the exception above ends up in the returned task
        // instead of reaching the caller directly.
        co_return;
    }
    void ResumeImpl() override {
        trace->push_back(name + ".Resume");
        if (during) during();
        if (failResume) throw Engine::InvalidOperationException(name + " failed to resume");
    }
    void PauseImpl() override { trace->push_back(name + ".Pause"); }
    void ReloadImpl() override { trace->push_back(name + ".Reload"); }
    void OnUpdateImpl() override { ++updates; }
    void OnDrawGizmosImpl() override { ++gizmos; }

private:
    std::string name;
    std::shared_ptr<Trace> trace;
};

class TestContext : public Context {
public:
    std::function<void(TestContext&)> addSignals;
    std::function<void(TestContext&)> addSystems;

protected:
    void AddSignals() override {
        // An unset function is skipped, since calling an empty std::function throws.
        if (addSignals) addSignals(*this);
    }
    void AddSystems() override {
        if (addSystems) addSystems(*this);
    }
};

} // namespace Tarsk::Testing
