/*
 * Builds the list of hunting locations, makes its cards and decides which location may be
 * selected. Create makes the selection first and the list around it, and a default card receives
 * the same selection object, so list and cards work on one value.
 */
#include "metagame/screens/lures/LocationSelectViewModel.h"

#include <utility>

#include "engine/base/Exceptions.h"

namespace Tarsk::ViewModels {

namespace {

// A null context and a missing system end in the same exception, so callers can use the result
// unchecked.
std::shared_ptr<Systems::ILocationSystem> LocationsOf(const std::shared_ptr<IContext>& context) {
    auto system = context ? context->Get<Systems::ILocationSystem>() : nullptr;
    if (!system) throw Engine::NullReferenceException("LocationSelectViewModel: there is no ILocationSystem");
    return system;
}

} // namespace

// The base gets a copy of context and not a moved one, because LocationsOf still reads it
// afterwards.
LocationSelectViewModel::LocationSelectViewModel(std::shared_ptr<IContext> context, std::vector<LocationPtr> locations,
                                                 Selected selected, Factory createViewModel)
    : SelectViewModel(context, std::move(locations), std::move(selected)), createViewModel(std::move(createViewModel)),
      locationSystem(LocationsOf(context)) {}

void LocationSelectViewModel::Create(const std::shared_ptr<IContext>& context, Holder& locations, Selected& selected,
                                     Factory createViewModel) {
    auto system = LocationsOf(context);
    // Has to come before the list is made, which takes a copy of this pointer; whatever the
    // caller's selected held before is replaced.
    selected = std::make_shared<ZEV::MVVM::ModifiableValue<LocationPtr>>(system->GetEquippedLocationModel());
    auto list = std::make_shared<LocationSelectViewModel>(context, system->LocationModels(), selected,
                                                          std::move(createViewModel));
    locations = std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<LocationSelectViewModel>>>(std::move(list));
}

std::shared_ptr<LocationCardViewModel> LocationSelectViewModel::DefaultCreateViewModel(const LocationPtr& model) {
    return std::make_shared<LocationCardViewModel>(Context(), model, selected);
}

// An empty std::function tests false, so leaving out the factory leads to the default card.
std::shared_ptr<LocationCardViewModel> LocationSelectViewModel::CreateViewModel(const LocationPtr& model) {
    return createViewModel ? createViewModel(model) : DefaultCreateViewModel(model);
}

bool LocationSelectViewModel::CanSelect(const LocationPtr& model) const {
    // The null test comes first because the identifier is read through the model.
    return model && !locationSystem->IsLocationLocked(model->Identifier());
}

} // namespace Tarsk::ViewModels
