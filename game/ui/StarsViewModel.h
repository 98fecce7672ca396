#pragma once
// A row of filled and empty stars: the prey line of the hunt summary and the best-score view model
// show one.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::Systems {

class StarViewModel {
public:
    explicit StarViewModel(bool isActive);

    // "active" or "inactive", fixed at creation.
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& IsActiveStateSwitch() const {
        return isActiveStateSwitch;
    }

private:
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> isActiveStateSwitch;
};

class StarsViewModel : public ViewModels::TarskViewModel {
public:
    using StarList = std::vector<std::shared_ptr<StarViewModel>>;

    // `actives` active stars, then the inactive rest of `amount`. A count outside 0..amount (a backend
    // line above the prey's maximum) is clamped with a warning; an amount below 0 reads 0.
    StarsViewModel(std::shared_ptr<IContext> context, int amount, int actives);

    // Set once, at creation.
    const std::shared_ptr<ZEV::MVVM::IObservableValue<StarList>>& Stars() const { return stars; }

private:
    std::shared_ptr<ZEV::MVVM::IObservableValue<StarList>> stars;
};

} // namespace Tarsk::Systems
