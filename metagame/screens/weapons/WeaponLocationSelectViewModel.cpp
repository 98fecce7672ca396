/*
 * Supplies the location strip with its models, its starting selection and its card view models.
 * Every card is handed the same selected value, so cards and strip share one selection.
 */
#include "metagame/screens/weapons/WeaponLocationSelectViewModel.h"

#include <utility>

#include "metagame/screens/lures/ViewModelParts.h"

namespace Tarsk::ViewModels {

WeaponLocationSelectViewModel::WeaponLocationSelectViewModel(std::shared_ptr<IContext> context)
    : SelectViewModel(context),
      locationSystem(Parts::Require<Systems::ILocationSystem>(context, "WeaponLocationSelectViewModel", "ILocationSystem")) {
    models = locationSystem->LocationModels();
    selected = std::make_shared<ZEV::MVVM::ModifiableValue<LocationPtr>>(locationSystem->GetEquippedLocationModel());
}

std::shared_ptr<WeaponLocationCardViewModel> WeaponLocationSelectViewModel::CreateViewModel(const LocationPtr& model) {
    return std::make_shared<WeaponLocationCardViewModel>(Context(), model, selected);
}

// The null test must come first, because the lock query reads the model's identifier.
bool WeaponLocationSelectViewModel::CanSelect(const LocationPtr& model) const {
    return model && !locationSystem->IsLocationLocked(model->Identifier());
}

} // namespace Tarsk::ViewModels
