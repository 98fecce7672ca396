/*
 * Checks how a button wrapper gets its view and how a view model without a window manager fails.
 * The wrapper is filled by the validation pass, outside play mode, and keeps a reference that is
 * already set. Navigation reports its failure through the returned task.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "game/tests/ui/UiTestSupport.h"
#include "game/ui/TarskButtonWrapper.h"
#include "game/ui/TarskViewModel.h"

namespace {

class ViewBaseTest : public Tarsk::Testing::UiTest {
protected:
    void TearDown() override {
        // The play mode is global and a test here turns it off, so it is put back even when that
        // test fails midway.
        Engine::Application::SetIsPlaying(true);
        UiTest::TearDown();
    }
};

TEST_F(ViewBaseTest, AWrapperIsFilledByTheEditModeValidationOnly) {
    auto wrapperObject = Panel("wrapper");
    auto wrapper = wrapperObject->AddComponent<Tarsk::Views::TarskButtonWrapper>();
    auto button = Button(true, wrapperObject->transform());
    button->sceneObject()->SetActive(false);
    Engine::Behaviour::RunValidatePass();
    EXPECT_FALSE(wrapper->View()) << "never while playing";

    Engine::Application::SetIsPlaying(false);
    Engine::Behaviour::RunValidatePass();
    EXPECT_EQ(wrapper->View(), button) << "the first button below, inactive ones included";

    auto other = Button(true, wrapperObject->transform());
    wrapper->view = other;
    Engine::Behaviour::RunValidatePass();
    EXPECT_EQ(wrapper->View(), other) << "a set reference is kept";
}

class CardViewModel : public Tarsk::ViewModels::TarskViewModel {
public:
    using TarskViewModel::TarskViewModel;
};

TEST_F(ViewBaseTest, AViewModelWithoutWindowManagerFailsItsNavigation) {
    // A null context is accepted here; the failure appears only on navigation.
    CardViewModel viewModel(nullptr);
    auto back = viewModel.BackToPreviousWindow();
    EXPECT_TRUE(back.IsFaulted());
}

} // namespace
