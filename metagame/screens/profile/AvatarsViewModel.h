#pragma once
// The profile's avatar list: one icon per owned avatar, the worn one selected.
#include <memory>
#include <string>
#include <vector>

#include "metagame/screens/lures/SelectViewModel.h"
#include "metagame/screens/profile/AvatarIconViewModel.h"

namespace Tarsk::ViewModels {

class AvatarsViewModel : public Views::SelectViewModel<AvatarIconViewModel, std::string> {
public:
    AvatarsViewModel(std::shared_ptr<IContext> context, std::vector<std::string> models, Selected selected)
        : SelectViewModel(std::move(context), std::move(models), std::move(selected)) {}

protected:
    std::shared_ptr<AvatarIconViewModel> CreateViewModel(const std::string& model) override {
        return std::make_shared<AvatarIconViewModel>(Context(), model, selected);
    }
};

} // namespace Tarsk::ViewModels
