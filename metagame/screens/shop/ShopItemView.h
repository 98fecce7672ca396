/*
 * Declares the view that holds a card's serialised controls and binds them to a ShopItemViewModel.
 * Many contents come with a state switch that shows or hides them, so an item without a discount,
 * limit or timer can use the same layout.
 */
#pragma once
// A shop item's card, in the grid and inside the preview.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/context/TimeCounterView.h"
#include "game/rewards/PriceViews.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskMorpher.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "metagame/screens/shop/ShopItemViewModel.h"

namespace Tarsk::Views {

class ShopItemView : public ViewModels::TarskViewElement<ViewModels::ShopItemViewModel> {
public:
    ShopItemView() = default;

    ENGINE_DECLARE_FIELDS(ShopItemView)

    // Serialised.
    Engine::Ref<StateSwitch::TarskStateSwitch> sizeStateSwitch;
    Engine::Ref<ComplexPriceView> price;
    // "on" for a grid card and "off" for the preview's copy, whose window has a price view of its
    // own.
    Engine::Ref<StateSwitch::TarskStateSwitch> priceStateSwitch;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Image> heroImage;
    // "on" only when the item names a hero image.
    Engine::Ref<StateSwitch::TarskStateSwitch> heroImageStateSwitch;
    Engine::Ref<TarskButton> button;
    Engine::Ref<Engine::TextLabel> discountText;
    Engine::Ref<StateSwitch::TarskStateSwitch> discountStateSwitch;
    Engine::Ref<Engine::TextLabel> title;
    Engine::Ref<StateSwitch::TarskStateSwitch> amountStateSwitch;
    Engine::Ref<Engine::TextLabel> amountText;
    Engine::Ref<ZEV::Timer::TimeCounterView> timer;
    Engine::Ref<StateSwitch::TarskStateSwitch> timerStateSwitch;
    // Carries the name by which the card and the preview's copy are matched for the transition.
    Engine::Ref<Code::TarskMorpher::TarskMorphTarget> morpher;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<StateSwitch::TarskStateSwitch> limitStateSwitch;
    Engine::Ref<Engine::TextLabel> remainingLimitText;
    // Reads the opposite way to availability: "on" means the item cannot be bought now.
    Engine::Ref<StateSwitch::TarskStateSwitch> disabledStateSwitch;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
