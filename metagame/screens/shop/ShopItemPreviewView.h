#pragma once
// The shop item's preview window (the asset "ShopOfferPackDetailView"). Every control is optional.
#include <memory>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextLabel.h"
#include "game/rewards/PriceViews.h"
#include "game/rewards/RewardViews.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskWindow.h"
#include "metagame/screens/shop/ShopItemPreviewViewModel.h"

namespace Tarsk::Views {

class ShopItemView;

class ShopItemPreviewView : public TarskWindow<ViewModels::ShopItemPreviewViewModel> {
public:
    ENGINE_DECLARE_FIELDS(ShopItemPreviewView)

    // Serialised.
    Engine::Ref<ShopItemView> item;
    Engine::Ref<RewardItemView> rewardItemTemplate;
    Engine::Ref<TarskButton> buyButton;
    Engine::Ref<ComplexPriceView> price;
    Engine::Ref<Engine::RectTransform> mainLayout;
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<StateSwitch::TarskStateSwitch> descriptionStateSwitch;
    Engine::Ref<StateSwitch::TarskStateSwitch> descriptionSizeStateSwitch;
    Engine::Ref<Engine::TextLabel> description;
    Engine::Ref<Engine::TextLabel> descriptionTitle;
    // The reward tiles made from the template, in the order of the rewards.
    std::shared_ptr<std::vector<Engine::Ref<RewardItemView>>> rewardItems =
        std::make_shared<std::vector<Engine::Ref<RewardItemView>>>();

    // The window's own set-up, then the content laid out at once and the scroll back at its start.
    Engine::Task<> OnSetup() override;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
