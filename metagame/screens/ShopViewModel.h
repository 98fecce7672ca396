#pragma once
// The shop screen, opened on a category or, without one, on its first. Its screen fills it in.
#include <memory>
#include <optional>

#include "game/content/ShopContentModel.h"
#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class ShopViewModel : public TarskWindowViewModel<> {
public:
    ShopViewModel(std::shared_ptr<IContext> context,
                  std::optional<Content::Model::Shop::ShopCategory> initialCategory);

    const std::optional<Content::Model::Shop::ShopCategory>& InitialCategory() const {
        return initialCategory;
    }

private:
    std::optional<Content::Model::Shop::ShopCategory> initialCategory;
};

} // namespace Tarsk::ViewModels
