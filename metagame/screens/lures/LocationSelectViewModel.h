#pragma once
// The selection list of the hunting locations. Cards come from the factory given (a plain location
// card without one). A selection by index (the scroll settling on a card) is refused for a locked
// location, as a tap on its card is.
#include <functional>
#include <memory>
#include <vector>

#include "metagame/screens/lures/LocationCardViewModel.h"
#include "metagame/screens/lures/SelectViewModel.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

class LocationSelectViewModel
    : public Views::SelectViewModel<LocationCardViewModel, std::shared_ptr<Model::LocationModel>> {
public:
    using LocationPtr = std::shared_ptr<Model::LocationModel>;
    using Factory = std::function<std::shared_ptr<LocationCardViewModel>(const LocationPtr&)>;
    using Holder = std::shared_ptr<ZEV::MVVM::ModifiableValue<std::shared_ptr<LocationSelectViewModel>>>;

    // NullReferenceException without a location system.
    LocationSelectViewModel(std::shared_ptr<IContext> context, std::vector<LocationPtr> locations, Selected selected,
                            Factory createViewModel = {});

    // The list of the location system's locations, selecting the equipped location at first.
    static void Create(const std::shared_ptr<IContext>& context, Holder& locations, Selected& selected,
                       Factory createViewModel = {});

    std::shared_ptr<LocationCardViewModel> DefaultCreateViewModel(const LocationPtr& model);

protected:
    std::shared_ptr<LocationCardViewModel> CreateViewModel(const LocationPtr& model) override;
    bool CanSelect(const LocationPtr& model) const override;

private:
    Factory createViewModel;
    std::shared_ptr<Systems::ILocationSystem> locationSystem;
};

} // namespace Tarsk::ViewModels
