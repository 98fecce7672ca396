/*
 * Turns prices into observable values and binds them to the price views. A whole price builds one
 * view model per entry and combines their readiness, while each view model runs its own
 * affordability check against the player found through the context. The constructors create the
 * values, later currency signals refresh only the affordability state, and CreateBindings connects
 * the values to whichever optional parts the view has.
 */
#include "game/rewards/PriceViews.h"

#include "engine/base/Exceptions.h"
#include "game/context/SignalWatcher.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/PlayerModel.h"
#include "game/player/PriceExtension.h"
#include "mvvm/mvvm/MultiWatcher.h"
#include "ui/connector/NameSpriteSource.h"
#include "ui/layouts/UniformListAdapter.h"

namespace Tarsk {

namespace {

template <class T> using Value = ZEV::MVVM::ModifiableValue<T>;
using Currency = SinglePriceModel::PriceCurrency;

// Null when the context, the player system or the player is missing. The raw pointer does not own
// the player, so use it within the same call and do not store it.
const Model::IPlayerModel* PlayerOf(const std::shared_ptr<IContext>& context) {
    auto players = context ? context->Get<Systems::IPlayerSystem>() : nullptr;
    return players ? players->Player().get() : nullptr;
}

std::string OnOff(bool on) {
    return on ? "on" : "off";
}

// Calls the check at every currency change while the view model is on.
template <class VM> void WatchCurrency(VM& viewModel, const std::shared_ptr<IContext>& context, std::function<void()> check) {
    // Without a context there is no signal to follow, and the state keeps its value from
    // construction.
    if (!context) return;
    auto signal = context->Signals().template Get<Model::PlayerCurrencyAmountChanged>();
    // The watcher is registered on the view model because the check captures that object's this
    // pointer. The signal's arguments are ignored, since the check reads the player afresh.
    viewModel.Register(std::make_shared<Code::Signals::SignalWatcher<::Currency, std::string, int>>(
        [check = std::move(check)](const ::Currency&, const std::string&, const int&) { check(); }, signal));
}

} // namespace

SinglePriceViewModel::SinglePriceViewModel(std::shared_ptr<IContext> context, SinglePriceModel model)
    : TarskViewModel(context), price(std::move(model)) {
    // The argument was moved into the price field, so the code below reads price and not model.
    contentSystem = context ? context->Get<Systems::IContentSystem>() : nullptr;
    productSource = context ? context->Get<Systems::IStoreProductSource>() : nullptr;
    const std::string iconPath =
        contentSystem ? contentSystem->GetSinglePriceIconPath(price).value_or(std::string()) : std::string();
    icon = std::make_shared<Value<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>>(
        std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(iconPath));
    const bool isInApp = price.Currency() == Currency::IN_APP;
    // In-app text and readiness go through Watch, so later store changes reach the view. Other
    // entries are fixed: an amount of 250 gives the text "250" and is ready at once.
    if (isInApp) {
        std::optional<Systems::StoreProduct> product =
            productSource ? productSource->GetProduct(price.ExternalId()) : std::nullopt;
        if (product && product->priceText)
            text = Watch([](const std::string& value) { return value; }, product->priceText);
        else
            text = std::make_shared<Value<std::string>>(std::string());
        if (product && product->ready)
            initialized = Watch([](const bool& value) { return value; }, product->ready);
        else
            initialized = std::make_shared<Value<bool>>(false);
    } else {
        text = std::make_shared<Value<std::string>>(std::to_string(price.Amount()));
        initialized = std::make_shared<Value<bool>>(true);
    }
    // Must exist before CheckAffordable, which calls Setup on it without a null test, and before
    // the signal watcher can trigger that check.
    notEnoughMoney = std::make_shared<Value<std::string>>();
    CheckAffordable();
    WatchCurrency(*this, context, [this] { CheckAffordable(); });
    inAppStateSwitch = std::make_shared<Value<std::string>>(OnOff(isInApp));
    inApp = std::make_shared<Value<bool>>(isInApp);
}

void SinglePriceViewModel::CheckAffordable() {
    notEnoughMoney->Setup(OnOff(PriceExtension::IsPriceItemAffordable(&price, PlayerOf(Context()))));
}

ComplexPriceViewModel::ComplexPriceViewModel(std::shared_ptr<IContext> context, PriceModel model)
    : TarskViewModel(context), price(std::move(model)) {
    priceValue = std::make_shared<Value<PriceModel>>(price);
    ItemList list;
    for (const auto& entry : price.PriceItems()) list.push_back(std::make_shared<SinglePriceViewModel>(context, entry));
    notEnoughMoney = std::make_shared<Value<std::string>>();
    CheckAffordable();
    WatchCurrency(*this, context, [this] { CheckAffordable(); });
    isFree = std::make_shared<Value<std::string>>(OnOff(price.IsFree()));
    // Ready only when every entry is ready. The keys read here must match those given to Add:
    // three entries use "0", "1" and "2". A price without entries is ready, because the loop finds
    // nothing false. The count is captured by value since the list is moved away below.
    auto all = std::make_shared<ZEV::MVVM::MultiWatcher<bool>>(
        [count = list.size()](const ZEV::MVVM::IMultiWatcherState& state) {
            for (std::size_t i = 0; i < count; ++i)
                if (!state.GetValue<bool>(std::to_string(i))) return false;
            return true;
        },
        true);
    for (std::size_t i = 0; i < list.size(); ++i) all->Add(list[i]->Initialized(), std::to_string(i));
    all->Close();
    initialized = Register(all);
    // The move comes last because the loop above still reads the list.
    items = std::make_shared<Value<ItemList>>(std::move(list));
}

void ComplexPriceViewModel::CheckAffordable() {
    notEnoughMoney->Setup(OnOff(PriceExtension::IsPriceAffordable(price, PlayerOf(Context()))));
}

void SinglePriceView::CreateBindings() {
    TarskViewElement::CreateBindings();
    Bind().AddressableImage(icon, viewModel->Icon());
    Bind().Text(text, viewModel->Text());
    if (notEnoughMoney) Bind().StateSwitch(notEnoughMoney, viewModel->NotEnoughMoney());
    if (inAppStateSwitch) {
        Bind().StateSwitch(inAppStateSwitch, viewModel->InAppStateSwitch());
    } else {
        // A view without the in-app switch hides the icon's whole scene object for an in-app price
        // instead.
        Bind().Custom(icon, viewModel->InApp(), [](const Engine::Ref<Engine::Image>& image, const bool& isInApp) {
            if (image) image->sceneObject()->SetActive(!isInApp);
        });
    }
}

void ComplexPriceView::CreateBindings() {
    TarskViewElement::CreateBindings();
    if (layout) {
        // The closure holds the observable list and the template reference rather than the view,
        // and reads the list when the adapter is built. Without a template the adapter receives an
        // empty scene object reference.
        auto models = viewModel->Items();
        Engine::Ref<SinglePriceView> entry = itemTemplate;
        Bind().Layout(layout, [models, entry]() -> std::shared_ptr<ZEV::Layouts::Adapter> {
            return std::make_shared<ZEV::Layouts::UniformListAdapter<std::shared_ptr<SinglePriceViewModel>>>(
                entry ? entry->sceneObject() : Engine::Ref<Engine::SceneObject>(), models->Value(), false);
        });
    }
    if (itemViews) Bind().ViewList(itemViews, viewModel->Items(), itemTemplate);
    if (notEnoughMoney) Bind().StateSwitch(notEnoughMoney, viewModel->NotEnoughMoney());
    if (free) Bind().StateSwitch(free, viewModel->IsFree());
}

} // namespace Tarsk

// The stored fields of PriceViews's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::SinglePriceView, Engine::UIBehaviour, icon, text, notEnoughMoney, descriptionText,
                             inAppStateSwitch)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::ComplexPriceView, Engine::UIBehaviour, layout, itemTemplate, free, notEnoughMoney,
                             descriptionText)
