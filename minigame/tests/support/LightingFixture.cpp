/*
 * Collects what the "LightingSystem" logger says by adding an appender to the global log manager
 * for as long as the capture object lives.
 */
#include "minigame/tests/support/LightingFixture.h"

#include "engine/log/LogManager.h"

namespace Tarsk::Minigame::Testing {

namespace {

std::string LevelName(Engine::LogLevel level) {
    switch (level) {
    case Engine::LogLevel::Info:
        return "Info";
    case Engine::LogLevel::Warn:
        return "Warn";
    case Engine::LogLevel::Error:
        return "Error";
    default:
        return "Other";
    }
}

} // namespace

LightingLogCapture::LightingLogCapture() {
    handle = Engine::LogManager::AddAppender(
        [this](const Engine::Logger& logger, Engine::LogLevel level, const std::string& message) {
            if (logger.name() != "LightingSystem") return;
            lines.push_back(LevelName(level) + ": " + message);
        });
}

LightingLogCapture::~LightingLogCapture() {
    // The appender holds this object's address, so it has to be removed before lines is destroyed,
    // which happens after this body.
    Engine::LogManager::RemoveAppender(handle);
}

} // namespace Tarsk::Minigame::Testing
