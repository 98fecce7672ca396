#pragma once
// The ranking screen. Its screen fills it in.
#include <memory>

#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class RankingScreenViewModel : public TarskWindowViewModel<> {
public:
    explicit RankingScreenViewModel(std::shared_ptr<IContext> context);
};

} // namespace Tarsk::ViewModels
