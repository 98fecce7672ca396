#pragma once
// The main screen's buff bar: one element per buff the player owned at creation, in the player
// dictionary's order (not rebuilt when buffs are added later).
#include <memory>
#include <vector>

#include "game/ui/BuffElementViewModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::ViewModels {

class MainscreenBuffViewModel : public TarskViewModel {
public:
    using Elements = std::vector<std::shared_ptr<BuffElementViewModel>>;

    // NullReferenceException when the context has no player system or it has no player.
    explicit MainscreenBuffViewModel(std::shared_ptr<IContext> context);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<Elements>>& BuffViewModels() const { return buffViewModels; }

private:
    std::shared_ptr<ZEV::MVVM::IObservableValue<Elements>> buffViewModels;
};

} // namespace Tarsk::ViewModels
