#pragma once
// The row of prey cards of the ranking screen, sharing the chosen prey with the screen.
#include <memory>
#include <vector>

#include "game/player/ILureModel.h"
#include "metagame/screens/lures/SelectViewModel.h"
#include "metagame/screens/ranking/ZombieCardViewModel.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

class LureSelectViewModel : public Views::SelectViewModel<ZombieCardViewModel, std::shared_ptr<Systems::ILureModel>> {
public:
    LureSelectViewModel(std::shared_ptr<IContext> context, std::vector<std::shared_ptr<Systems::ILureModel>> models,
                        Selected selected)
        : SelectViewModel(std::move(context), std::move(models), std::move(selected)) {}

protected:
    std::shared_ptr<ZombieCardViewModel> CreateViewModel(const std::shared_ptr<Systems::ILureModel>& model) override {
        return std::make_shared<ZombieCardViewModel>(Context(), model, selected);
    }
};

} // namespace Tarsk::Code::Metagame::States::RankingScreen
