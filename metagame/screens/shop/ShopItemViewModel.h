#pragma once
// A shop item's card: size class, pictures, title, price, discount, amount, timer and purchase limit.
// A grid card opens the item's preview over the shop; the preview's own copy of the card only plays
// the selection sound. The card and the preview's copy share the morph target name "detail_item"
// while the preview opens, so the preview's transition morphs one into the other.
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "engine/tasks/Task.h"
#include "game/audio/IAudioFacade.h"
#include "game/context/ILockitSystem.h"
#include "game/context/TimePointModel.h"
#include "game/rewards/PriceViews.h"
#include "game/ui/IWindowSystem.h"
#include "game/ui/TarskViewModel.h"
#include "metagame/systems/ShopItemModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

class ShopItemViewModel : public TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using ItemPtr = std::shared_ptr<Model::ShopItemModel>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;
    using TimePoint = std::shared_ptr<Code::TimePointModel>;

    // `preview` marks the preview window's copy, `hasInnerItems` a copy whose item holds a list of
    // inner rewards. ArgumentException "Wrong size: {0}" for a size outside the size classes;
    // NullReferenceException without an item.
    ShopItemViewModel(std::shared_ptr<IContext> context, ItemPtr item, bool preview, bool hasInnerItems);

    const std::shared_ptr<ZEV::Base::ICommand<>>& Clicked() const { return clicked; }
    const std::string& Size() const { return size; }
    const std::shared_ptr<ComplexPriceViewModel>& Price() const { return price; }
    const SpriteSource& Image() const { return image; }
    const SpriteSource& HeroImage() const { return heroImage; }
    const std::string& DiscountValue() const { return discountValue; }
    const std::string& DiscountStateSwitch() const { return discountStateSwitch; }
    const std::string& Title() const { return title; }
    const std::string& AmountStateSwitch() const { return amountStateSwitch; }
    const std::string& AmountText() const { return amountText; }
    // The renewal time when the item renews, else its expiry (none when it has neither).
    const Observable<TimePoint>& Timer() const { return timer; }
    const Observable<std::string>& TimerStateSwitch() const { return timerStateSwitch; }
    const Observable<std::string>& ItemStateSwitch() const { return itemStateSwitch; }
    const std::string& HeroImageStateSwitch() const { return heroImageStateSwitch; }
    const std::string& PriceStateSwitch() const { return priceStateSwitch; }
    const Observable<float>& Alpha() const { return alpha; }
    const std::string& LimitStateSwitch() const { return limitStateSwitch; }
    const Observable<std::string>& RemainingLimitText() const { return remainingLimitText; }
    const Observable<std::string>& DisabledStateSwitch() const { return disabledStateSwitch; }
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>>& MorpherTargetName() const { return morpherTargetName; }
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<bool>>& IsInPreview() const { return isInPreview; }
    const ItemPtr& Item() const { return item; }

    // "SIZE_1_X_1" .. "SIZE_3_X_2"; ArgumentException "Wrong size: {0}" for any other value.
    static std::string ItemSizeToStateSwitch(Content::Model::Shop::ShopItemSize value);
    // The number the amount badge shows.
    static int GetAmount(const Model::ShopItemModel& model);
    static std::string AmountTextId(Content::Model::Shop::ShopCategory category);

    void UpdateMorpherTarget(std::string target) { morpherTargetName->Setup(std::move(target)); }
    // Opens the item's preview over the shop and hides the card until the preview has closed.
    Engine::Task<> OpenPreview();

private:
    void OnClicked(const std::shared_ptr<const void>&);

    std::shared_ptr<ZEV::Base::ICommand<>> clicked;
    std::string size;
    std::shared_ptr<ComplexPriceViewModel> price;
    SpriteSource image;
    SpriteSource heroImage;
    std::string discountValue;
    std::string discountStateSwitch;
    std::string title;
    std::string amountStateSwitch;
    std::string amountText;
    Observable<TimePoint> timer;
    Observable<std::string> timerStateSwitch;
    Observable<std::string> itemStateSwitch;
    std::string heroImageStateSwitch;
    std::string priceStateSwitch;
    Observable<float> alpha;
    std::string limitStateSwitch;
    Observable<std::string> remainingLimitText;
    Observable<std::string> disabledStateSwitch;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<bool>> isInPreview = std::make_shared<ZEV::MVVM::ModifiableValue<bool>>(false);
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> morpherTargetName;
    bool preview;
    ItemPtr item;
    std::shared_ptr<Systems::ILockitSystem> lockitSystem;
    std::shared_ptr<Systems::IWindowSystem> windowSystem;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
};

} // namespace Tarsk::ViewModels
