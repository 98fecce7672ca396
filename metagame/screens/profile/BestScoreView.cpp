/*
 * Fills the best-score panel from its view model when the bindings are made. The texts and icons
 * are plain values there, so a new record reaches the screen through a new view model.
 */
#include "metagame/screens/profile/BestScoreView.h"

namespace Tarsk::Views {

void BestScoreView::CreateBindings() {
    TarskViewElement::CreateBindings();
    const auto& vm = this->viewModel;
    Bind().Text(preyText, vm->PreyTitle());
    Bind().Text(rarityText, vm->Rarity());
    Bind().Text(locationText, vm->LocationTitle());
    Bind().Text(scoreText, vm->Score());
    Bind().AddressableImage(locationIcon, vm->LocationIcon());
    Bind().AddressableImage(preyIcon, vm->PreyIcon());
    // BuildBestScore leaves stars unset, so a panel made from that template skips this step.
    if (stars) Bind().Setupable(stars, vm->Stars());
    // Both buttons share one command and so open the same ranking.
    Bind().ButtonClick(bestScoreButton, vm->OpenRanksWindowCommand());
    Bind().ButtonClick(bestTargetButton, vm->OpenRanksWindowCommand());
}

} // namespace Tarsk::Views

// The stored fields of BestScoreView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::BestScoreView, Engine::UIBehaviour, preyText, rarityText, scoreText,
                             locationText, preyIcon, locationIcon, stars, bestScoreButton, bestTargetButton)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::BestScoreViewWrapper, ViewWrapper<BestScoreView>)
