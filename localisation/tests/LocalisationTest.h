#pragma once
// Stand-ins for the engine wrapper and for lockit sources, and the fixture every localisation test
// starts from: fresh frame loop, captured log, in-memory preferences, no manager instance and no shared
// target processor.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/base/UnityWrapper.h"
#include "engine/app/Prefs.h"
#include "engine/app/Resources.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/testing/EngineTest.h"
#include "localisation/ILockitSource.h"
#include "localisation/LockitManager.h"
#include "localisation/LockitTarget.h"

namespace ZEV::LockitManager::Testing {

// Preferences, resources and the system language in memory; web requests go to the engine.
class FakeUnityWrapper : public Base::UnityWrapper {
public:
    Engine::SystemLanguage systemLanguage = Engine::SystemLanguage::English;
    std::map<std::string, std::string> prefs;
    std::map<std::string, std::string> resources;
    std::vector<std::string> resourceReads;
    int saves = 0;

    Engine::SystemLanguage SystemLanguage() const override { return systemLanguage; }
    std::string GetStringFromPrefs(const std::string& key, const std::string& defaultValue) override {
        const auto found = prefs.find(key);
        return found == prefs.end() ? defaultValue : found->second;
    }
    void SetStringToPlayerPrefs(const std::string& key, const std::string& value) override { prefs[key] = value; }
    void SavePlayerPrefs() override { ++saves; }
    std::optional<std::string> LoadTextFromResources(const std::string& path) override {
        resourceReads.push_back(path);
        const auto found = resources.find(path);
        if (found == resources.end()) return std::nullopt;
        return found->second;
    }
};

// Answers each language with what it was given; a language it was not given has no file. Records the
// languages asked. With pending set, answers only when Complete is called.
class FakeSource : public ILockitSource {
public:
    std::map<std::string, LockitData> answers;
    std::vector<std::string> asked;
    bool pending = false;
    bool throws = false;

    FakeSource() = default;
    FakeSource(std::string language, LockitMap lockits) {
        answers[std::move(language)] = LockitData(LockitDataStatus::Success, std::move(lockits));
    }

    Engine::Task<LockitData> Load(std::string language) override {
        asked.push_back(language);
        if (throws) return Engine::Task<LockitData>::FromException(std::runtime_error("source failed"));
        const auto found = answers.find(language);
        LockitData data = found == answers.end() ? LockitData(LockitDataStatus::LanguageNoExist, LockitMap{}) : found->second;
        if (!pending) return Engine::Task<LockitData>::FromResult(std::move(data));
        waiting.emplace_back(std::move(data), Engine::TaskCompletionSource<LockitData>());
        return waiting.back().second.Task();
    }

    // Answers the load started index-th among those still waiting.
    void Complete(std::size_t index = 0) {
        auto [data, completion] = std::move(waiting.at(index));
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(index));
        completion.SetResult(std::move(data));
    }

private:
    std::vector<std::pair<LockitData, Engine::TaskCompletionSource<LockitData>>> waiting;
};

inline std::shared_ptr<FakeSource> Source(LockitMap lockits, std::string language = "en") {
    return std::make_shared<FakeSource>(std::move(language), std::move(lockits));
}

inline std::shared_ptr<FakeSource> FailingSource(std::string language = "en") {
    auto source = std::make_shared<FakeSource>();
    source->answers[std::move(language)] = LockitData(LockitDataStatus::Error, std::nullopt);
    return source;
}

// A language source that counts how often it was asked.
class FixedLanguage : public ILanguageSource {
public:
    explicit FixedLanguage(std::string language) : language(std::move(language)) {}
    std::string Language() const override {
        ++reads;
        return language;
    }
    void SetLanguage(const std::optional<std::string>& value) override { language = value.value_or("en"); }

    std::string language;
    mutable int reads = 0;
};

// The result of a task that has finished; fails the test when it has not.
template <class T>
decltype(auto) Finished(const Engine::Task<T>& task) {
    if (!task.IsCompleted()) throw std::logic_error("the task has not finished");
    return task.Result();
}

class LocalisationTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Prefs::UseMemory();
        LockitTarget::Clear();
    }
    void TearDown() override {
        LockitTarget::Clear();
        Engine::Resources::SetRoot("");
        EngineTest::TearDown();
    }
};

} // namespace ZEV::LockitManager::Testing
