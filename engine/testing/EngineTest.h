#pragma once
// Test fixture: every test starts and ends with a fresh frame loop and an empty in-memory store of
// preferences (never the user's file, which tests running side by side would share), and captures the log.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Prefs.h"
#include "engine/base/Debug.h"

namespace Engine::Testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        Prefs::UseMemory();
    }
    void TearDown() override {
        Application::ResetForTests();
        Prefs::UseMemory();
    }

    // Runs n frames of dt seconds.
    static void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) Application::Step(dt);
    }

    ScopedLogCapture log;
};

} // namespace Engine::Testing
