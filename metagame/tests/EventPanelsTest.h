#pragma once
// What the tests of the event panels (tasks, tier strip, short leaderboard) share: a lockit with the
// texts a test sets ("[key]" for the others), the metagame's systems with the event system and the
// task navigation, the panels' templates, and a check that no task failure went unobserved.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/base/Debug.h"
#include "engine/render/Sprite.h"
#include "game/context/ILockitSystem.h"
#include "game/context/SecondPassed.h"
#include "metagame/screens/events/EventTemplates.h"
#include "metagame/systems/events/EventSystem.h"
#include "metagame/systems/events/EventSystemNavigation.h"
#include "metagame/tests/support/EventTestSupport.h"
#include "metagame/tests/support/MetagameSystemsTest.h"

namespace Tarsk::Testing {

class TableLockit : public Systems::System, public virtual Systems::ILockitSystem {
public:
    std::map<std::string, std::string> texts;

    std::string Language() const override { return "en"; }
    std::string GetLockit(const std::optional<std::string>& id) const override {
        const std::string key = id.value_or(std::string());
        const auto found = texts.find(key);
        return found != texts.end() ? found->second : "[" + key + "]";
    }
    std::string ProcessText(const std::optional<std::string>& text) const override { return text.value_or(std::string()); }
    Engine::Task<> Load(std::string, std::string) override { return {}; }
};

class EventPanelsTest : public MetagameSystemsTest {
protected:
    // Signs in with the content modifier's records in the content.
    void StartPanels(Systems::IContentSystem::ContentModifier modifier) {
        content->AddContentModifier(std::move(modifier));
        // The headless build has no art: the pictures the panels load get small sprites.
        for (const char* name : {"icon-currency-silver", "icon-currency-gold", "avatar_wolf", "no-icon", "task_icon"})
            if (!Engine::Assets::IsRegistered(name))
                Engine::Assets::RegisterAsset(
                    name, Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(8, 8), Engine::Rect(0, 0, 8, 8)));
        Views::RegisterEventTasksTemplate();
        Views::RegisterEventTiersTemplate();
        Views::RegisterEventShortLeaderboardTemplate();
        Views::RegisterEventLeaderboardRewardTemplate();
        addSystems = [this](TestContext& c) {
            c.Add<Systems::ILockitSystem>(lockit);
            c.Add<IRewardSystem>(rewards);
            c.Add<Systems::EventSystem>(events);
            c.Add<Code::Metagame::Events::EventSystemNavigation>(
                std::make_shared<Code::Metagame::Events::EventSystemNavigation>(events, players, nullptr));
        };
        Start();
        SignIn();
        checkFailures = true;
    }

    void TearDown() override {
        if (checkFailures) {
            std::string text;
            for (const auto& failure : Engine::UnobservedFailures::Take()) {
                text += "\n  ";
                text += FailureOf(Engine::Task<>::FromException(failure));
            }
            EXPECT_TRUE(text.empty()) << "unobserved task failures:" << text;
        }
        MetagameSystemsTest::TearDown();
    }

    std::shared_ptr<Systems::EventModel> Load(const ::EventInfo& info) {
        google::protobuf::RepeatedPtrField<::EventInfo> list;
        *list.Add() = info;
        events->Update(list);
        return events->GetEvent(Systems::EventModel::GetId(info.id(), info.event_instance_id()));
    }

    // Takes the unobserved failures so far (the test expected them) and counts them.
    int TakeFailuresCount() { return static_cast<int>(Engine::UnobservedFailures::Take().size()); }

    void SecondPassed() { context->Signals().Get<Systems::SecondPassed>()->Dispatch(); }

    // The view of the class from the template at the address under the canvas, set up with the model.
    template <class TView, class TModel> Engine::Ref<TView> Show(const std::string& address, TModel model) {
        Engine::Task<Engine::Ref<Engine::SceneObject>> making = Engine::Assets::InstantiateAsync(address, canvas->transform());
        EXPECT_TRUE(making.IsCompletedSuccessfully());
        auto view = making.Result()->template GetComponentInChildren<TView>(true);
        view->Setup(std::move(model));
        Frame(2);
        return view;
    }

    // The active components of the class below the object.
    template <class T, class TUnder> static std::vector<Engine::Ref<T>> Active(const Engine::Ref<TUnder>& under) {
        std::vector<Engine::Ref<T>> found;
        for (const auto& item : under->sceneObject()->template GetComponentsInChildren<T>(false)) found.push_back(item);
        return found;
    }

    std::shared_ptr<TableLockit> lockit = std::make_shared<TableLockit>();
    std::shared_ptr<FakeRewards> rewards = std::make_shared<FakeRewards>();
    std::shared_ptr<Systems::EventSystem> events = std::make_shared<Systems::EventSystem>();
    bool checkFailures = false;
};

} // namespace Tarsk::Testing
