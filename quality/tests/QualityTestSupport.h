#pragma once
// Shared pieces of the quality tests: a handler that records what it is told, and a fixture with a
// quality manager in the scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "quality/AbstractQualityLevelHandler.h"
#include "quality/QualityManager.h"

namespace qualitytest {

using namespace ZEV::Rendering::Quality;

// Every Recorder appends its label here when it is told a level.
inline std::vector<std::string> journal;

class Recorder : public AbstractQualityLevelHandler {
public:
    std::string label;
    int order = 0;
    QualityLevel initial = QualityLevel::Undefined;
    std::vector<QualityLevel> told;
    std::function<void()> whenTold;

    int ExecutionOrder() const override { return order; }
    QualityLevel GetInitialQualityLevel() override { return initial; }
    void OnQualityLevelChanged(QualityLevel level) override {
        told.push_back(level);
        journal.push_back(label);
        if (whenTold) whenTold();
    }

    ENGINE_DERIVED_FIELDS(Recorder, AbstractQualityLevelHandler)
};

// A recorder on an object of its own, configured before it is enabled (and so registered) when active.
inline Engine::Ref<Recorder> MakeRecorder(const std::string& label, int order = 0,
                                          QualityLevel initial = QualityLevel::Undefined, bool active = true) {
    auto object = Engine::SceneObject::Create(label);
    object->SetActive(false);
    auto recorder = object->AddComponent<Recorder>();
    recorder->label = label;
    recorder->order = order;
    recorder->initial = initial;
    object->SetActive(active);
    return recorder;
}

class QualityTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        manager = Engine::SceneObject::Create("Quality")->AddComponent<QualityManager>();
    }
    void TearDown() override {
        journal.clear();
        EngineTest::TearDown();
    }
    Engine::Ref<QualityManager> manager;
};

} // namespace qualitytest
