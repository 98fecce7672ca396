#pragma once
// A price on the shop and upgrade screens: one entry (icon and amount) or a whole price as a list of
// entries, with named states: NotEnoughMoney is "on" when the player can pay and "off" when not (the
// authored switches follow that), IsFree and InAppStateSwitch "on"/"off". Affordability is checked
// again at each PlayerCurrencyAmountChanged while the view model is on. An in-app price shows the
// store product's price text and readiness; without a product source or for an unknown product the
// text is empty and Initialized false.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/content/IContentSystem.h"
#include "game/player/PriceModel.h"
#include "game/player/SinglePriceModel.h"
#include "game/rewards/IStoreProductSource.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk {

class SinglePriceViewModel : public ViewModels::TarskViewModel {
public:
    SinglePriceViewModel(std::shared_ptr<IContext> context, SinglePriceModel price);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>>&
    Icon() const {
        return icon;
    }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& Text() const { return text; }
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> NotEnoughMoney() const { return notEnoughMoney; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& InAppStateSwitch() const { return inAppStateSwitch; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<bool>>& InApp() const { return inApp; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<bool>>& Initialized() const { return initialized; }

private:
    void CheckAffordable();

    std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>> icon;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> text;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> notEnoughMoney;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> inAppStateSwitch;
    std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> inApp;
    std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> initialized;
    std::shared_ptr<Systems::IContentSystem> contentSystem;
    std::shared_ptr<Systems::IStoreProductSource> productSource;
    SinglePriceModel price;
};

class ComplexPriceViewModel : public ViewModels::TarskViewModel {
public:
    using ItemList = std::vector<std::shared_ptr<SinglePriceViewModel>>;

    ComplexPriceViewModel(std::shared_ptr<IContext> context, PriceModel price);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<ItemList>>& Items() const { return items; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<PriceModel>>& Price() const { return priceValue; }
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> NotEnoughMoney() const { return notEnoughMoney; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& IsFree() const { return isFree; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<bool>>& Initialized() const { return initialized; }

private:
    void CheckAffordable();

    std::shared_ptr<ZEV::MVVM::IObservableValue<ItemList>> items;
    std::shared_ptr<ZEV::MVVM::IObservableValue<PriceModel>> priceValue;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> notEnoughMoney;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> isFree;
    std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> initialized;
    PriceModel price;
};

class SinglePriceView : public ViewModels::TarskViewElement<SinglePriceViewModel> {
public:
    ENGINE_DECLARE_FIELDS(SinglePriceView)
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::TextLabel> text;
    Engine::Ref<Views::StateSwitch::TarskStateSwitch> notEnoughMoney;
    Engine::Ref<Engine::TextLabel> descriptionText;
    Engine::Ref<Views::StateSwitch::TarskStateSwitch> inAppStateSwitch;

protected:
    void CreateBindings() override;
};

class ComplexPriceView : public ViewModels::TarskViewElement<ComplexPriceViewModel> {
public:
    ENGINE_DECLARE_FIELDS(ComplexPriceView)
    Engine::Ref<Engine::SceneObject> layout;
    Engine::Ref<SinglePriceView> itemTemplate;
    // The entry views; none when the view keeps no list.
    std::shared_ptr<std::vector<Engine::Ref<SinglePriceView>>> itemViews;
    Engine::Ref<Views::StateSwitch::TarskStateSwitch> free;
    Engine::Ref<Views::StateSwitch::TarskStateSwitch> notEnoughMoney;
    Engine::Ref<Engine::TextLabel> descriptionText;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk
