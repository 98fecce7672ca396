#pragma once
// The views of the events hub's task list and of one task row. The row's state switches decide which
// of its three buttons shows; all three fire the row's command with the row's task.
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "metagame/screens/events/EventTaskViewModel.h"
#include "metagame/screens/events/EventTasksViewModel.h"

namespace Tarsk::Views {

class EventTaskView : public ViewModels::TarskViewElement<ViewModels::EventTaskViewModel> {
public:
    EventTaskView() = default;

    ENGINE_DECLARE_FIELDS(EventTaskView)

    // Serialised; `descriptionText` may be left empty.
    Engine::Ref<TarskButton> gotoButton;
    Engine::Ref<TarskButton> gotoHighlightedButton;
    Engine::Ref<TarskButton> claimButton;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<ZEV::MVVM::ProgressBar> progressBar;
    Engine::Ref<Engine::TextLabel> progressText;
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::TextLabel> descriptionText;
    Engine::Ref<Engine::TextLabel> valueText;
    Engine::Ref<StateSwitch::TarskStateSwitch> highlightStateSwitch;
    Engine::Ref<StateSwitch::TarskStateSwitch> progressStateSwitch;
    Engine::Ref<StateSwitch::TarskStateSwitch> typeStateSwitch;
    Engine::Ref<StateSwitch::TarskStateSwitch> taskStateSwitch;

protected:
    void CreateBindings() override;
};

class EventTasksView : public ViewModels::TarskViewElement<ViewModels::EventTasksViewModel> {
public:
    EventTasksView() = default;

    ENGINE_DECLARE_FIELDS(EventTasksView)

    // Serialised: the row template and the rows already in place.
    Engine::Ref<EventTaskView> taskTemplate;
    std::vector<Engine::Ref<EventTaskView>> taskInstances;
    Engine::Ref<Engine::TextLabel> requirementText;
    Engine::Ref<Engine::TextLabel> timeRemainingText;
    Engine::Ref<StateSwitch::TarskStateSwitch> tasksStateSwitch;

    // The rows shown, those the list made included.
    const std::shared_ptr<std::vector<Engine::Ref<EventTaskView>>>& Rows() const { return shownRows; }

protected:
    void CreateBindings() override;

private:
    // Shared with the binding, which adds the rows it makes.
    std::shared_ptr<std::vector<Engine::Ref<EventTaskView>>> shownRows;
};

} // namespace Tarsk::Views
