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

    std::string Language() const override;
    std::string GetLockit(const std::optional<std::string>& id) const override;
    std::string ProcessText(const std::optional<std::string>& text) const override;
    Engine::Task<> Load(std::string, std::string) override;
};

class EventPanelsTest : public MetagameSystemsTest {
protected:
    EventPanelsTest();
    ~EventPanelsTest() override;

    // Signs in with the content modifier's records in the content.
    void StartPanels(Systems::IContentSystem::ContentModifier modifier);

    void TearDown() override;

    std::shared_ptr<Systems::EventModel> Load(const ::EventInfo& info);

    // Takes the unobserved failures so far (the test expected them) and counts them.
    int TakeFailuresCount();

    void SecondPassed();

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

    std::shared_ptr<TableLockit> lockit;
    std::shared_ptr<FakeRewards> rewards;
    std::shared_ptr<Systems::EventSystem> events;
    bool checkFailures = false;
};

} // namespace Tarsk::Testing
