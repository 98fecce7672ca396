/*
 * Opens the error window as an overlay on the critical layer and checks its labels and its button.
 * The fixture registers a template that builds the view in code; Show then writes the lockit
 * files, starts the context, waits for it and returns the opened view. The tests differ in lockit
 * mode and in the texts on offer, and the trace shows what the button sets off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/context/LockitSystem.h"
#include "game/tests/ui/LockitAssets.h"
#include "game/tests/ui/WindowTestSupport.h"
#include "game/ui/ErrorView.h"

using namespace Tarsk;
using namespace Tarsk::Testing;
using ViewModels::WindowLayer;

namespace {

class ErrorScreenTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The name has to match the one given to RegisterWindow in Show, which ties the view type
        // to this template.
        Engine::Assets::RegisterTemplate("ui/error", [this] {
            auto object = Engine::SceneObject::CreateUI("Error");
            auto view = object->AddComponent<Views::ErrorView>();
            view->title = Engine::SceneObject::CreateUI("title", object->transform())
                              ->AddComponent<Engine::TextLabel>();
            view->description = Engine::SceneObject::CreateUI("description", object->transform())
                                    ->AddComponent<Engine::TextLabel>();
            view->okButton = Button(true, object->transform());
            return object;
        });
    }
    void TearDown() override {
        // The context goes before the lockit assets, whose destructor resets the assets root and
        // drops the lockit manager's instance.
        context.reset();
        windows.reset();
        lockitAssets.reset();
        WindowTest::TearDown();
    }

    // The error window shown as an overlay through the window system, with the lockit mode and texts.
    Engine::Ref<Views::ErrorView> Show(const std::string& mode, const std::string& texts) {
        // Comes before Start, so that the settings and texts are in place before the lockit system
        // is initialised.
        lockitAssets = std::make_unique<LockitAssets>(mode, texts);
        Start(
            [this](Systems::WindowSystem::Conductors& c) {
                c.insert({WindowLayer::Default, Conductor(defaultLayer)});
                auto critical = std::make_shared<ScriptedConductor>(criticalLayer->transform());
                critical->windows = [](ScriptedConductor& s) {
                    s.RegisterWindow<Views::ErrorView>("ui/error");
                };
                c.insert({WindowLayer::Critical, critical});
            },
            [this](TestContext& c) {
                c.Add<Systems::ILockitSystem>(std::make_shared<Systems::LockitSystem>());
                // This system writes its calls to the trace under the name "probe", which makes a
                // reload of the context visible.
                c.Add<IService>(std::make_shared<ScriptedSystem>("probe", trace));
            });
        auto init = context->Init();
        // Not a fatal assertion, since those only compile in functions that return void.
        EXPECT_TRUE(Engine::Testing::StepUntil([&] { return init.IsCompleted(); }));
        auto model =
            std::make_shared<ViewModels::ErrorViewModel>(context, ViewModels::ErrorViewModel::Type::Default);
        EXPECT_EQ(model->Layer(), WindowLayer::Critical);
        auto opening = windows->OverlayWindow<Views::ErrorView>(model);
        EXPECT_TRUE(Engine::Testing::StepUntil([&] { return opening.IsCompleted(); }));
        Frames(2);
        return opening.Result();
    }

    std::unique_ptr<LockitAssets> lockitAssets;
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
};

TEST_F(ErrorScreenTest, InPreviewTheLabelsShowTheTextIdsAndTheButtonReloadsTheContext) {
    // Both texts exist here, so it is the mode that makes the labels show ids.
    auto view = Show("Preview", R"({"crash-popup-title":"Oops","crash-popup-description":"Restart"})");
    EXPECT_EQ(view->transform()->parent(), criticalLayer->transform());
    EXPECT_EQ(view->title->text(), "{:crash-popup-title}");
    EXPECT_EQ(view->description->text(), "{:crash-popup-description}");

    // Drops what the start left in the trace, so the count below covers the button press alone.
    trace->clear();
    view->okButton->Press();
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "probe.Reload"), 1);
}

TEST_F(ErrorScreenTest, WithoutTheTextsTheLabelsShowTheMissingTexts) {
    // The file holds an unrelated text only, so both lookups miss and the id appears inside the
    // marker.
    auto view = Show("Production", R"({"other":"Other"})");
    EXPECT_EQ(view->title->text(), "{missing:crash-popup-title}");
    EXPECT_EQ(view->description->text(), "{missing:crash-popup-description}");
}

} // namespace
