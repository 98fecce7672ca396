#pragma once
// The weapon window's strip of location cards over every location, in the location system's order,
// opening on the location of the equipped lure. A selection by index is refused for a locked
// location, as a tap on its card is.
#include <memory>

#include "metagame/screens/lures/SelectViewModel.h"
#include "metagame/screens/weapons/WeaponLocationCardViewModel.h"

namespace Tarsk::ViewModels {

class WeaponLocationSelectViewModel
    : public Views::SelectViewModel<WeaponLocationCardViewModel, std::shared_ptr<Model::LocationModel>> {
public:
    using LocationPtr = std::shared_ptr<Model::LocationModel>;

    // NullReferenceException without a location system.
    explicit WeaponLocationSelectViewModel(std::shared_ptr<IContext> context);

    // The shared selected location.
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<LocationPtr>>& Selected() const { return selected; }

protected:
    std::shared_ptr<WeaponLocationCardViewModel> CreateViewModel(const LocationPtr& model) override;
    bool CanSelect(const LocationPtr& model) const override;

private:
    std::shared_ptr<Systems::ILocationSystem> locationSystem;
};

} // namespace Tarsk::ViewModels
