/*
 * Connects the widgets of the task list and of its rows to their view models. Each CreateBindings
 * runs the base class's part first and then binds widget by widget, so the view model must be set
 * before it is called. From then on the view models' values drive the widgets, and button clicks
 * go back through the row's command.
 */
#include "metagame/screens/events/EventTasksView.h"

#include "core/base/Boxed.h"

namespace Tarsk::Views {

void EventTaskView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    // The task is boxed because the command's interface is untyped; it reaches OnClick as its
    // argument.
    for (const auto& button : {gotoButton, gotoHighlightedButton, claimButton})
        Bind().TarskButtonClick(button, vm->Clicked(), ZEV::Base::Boxed(vm->Model()));
    Bind().AddressableImage(icon, vm->Icon());
    Bind().Text(nameText, vm->Name());
    Bind().Text(valueText, vm->Value());
    Bind().Text(progressText, vm->Progress());
    // The one widget here that is tested before binding.
    if (descriptionText) Bind().Text(descriptionText, vm->Description());
    Bind().Setupable(progressBar, vm->ProgressNormalized());
    Bind().StateSwitch(highlightStateSwitch, vm->HighlightSwitchState());
    Bind().StateSwitch(progressStateSwitch, vm->ProgressSwitchState());
    Bind().StateSwitch(typeStateSwitch, vm->TypeSwitchState());
    Bind().StateSwitch(taskStateSwitch, vm->TaskSwitchState());
}

void EventTasksView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    // Copied from the serialised rows on the first call only, so that binding again keeps the rows
    // added since.
    if (!shownRows) shownRows = std::make_shared<std::vector<Engine::Ref<EventTaskView>>>(taskInstances);
    Bind().ViewList(shownRows, vm->Tasks(), taskTemplate);
    Bind().Text(requirementText, vm->RequirementText());
    Bind().Text(timeRemainingText, vm->TimeRemaining());
    Bind().StateSwitch(tasksStateSwitch, vm->TasksSwitchState());
}

} // namespace Tarsk::Views

// The stored fields of EventTasksView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::EventTaskView, Engine::UIBehaviour, gotoButton, gotoHighlightedButton,
                             claimButton, icon, progressBar, progressText, nameText, descriptionText, valueText,
                             highlightStateSwitch, progressStateSwitch, typeStateSwitch, taskStateSwitch)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::EventTasksView, Engine::UIBehaviour, taskTemplate, taskInstances,
                             requirementText, timeRemainingText, tasksStateSwitch)
