/*
 * Gives the rest of the game one shared shop model and carries out purchases against it. InitImpl
 * looks up the other systems and hooks up the listeners that feed UpdateItem; before it has run,
 * the system pointers are empty and an operation that needs one fails through Required.
 * UpdateShopModel and BuyItemWithInGameCurrency each start a static coroutine, Fetch or Buy, and
 * return a task that the coroutine settles through a completion source. Results and failures alike
 * reach the caller through that task.
 */
#include "metagame/systems/ShopSystem.h"

#include "engine/base/Exceptions.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "game/context/IContext.h"
#include "game/rewards/RewardModel.h"
#include "game/ui/OpenShopSignal.h"
#include "metagame/screens/shop/ShopView.h"
#include "metagame/systems/ShopItemArrivedSignal.h"

namespace Tarsk::Systems {

namespace {

// The content's price kinds and the wire's currencies are ordered differently: they match by name.
::Currency ToWireCurrency(SinglePriceModel::PriceCurrency currency) {
    using PriceCurrency = SinglePriceModel::PriceCurrency;
    // There is no default case: a currency without a case of its own leaves the switch and reaches
    // the throw below, so a new price kind needs a line here.
    switch (currency) {
    case PriceCurrency::SC:
        return ::SC;
    case PriceCurrency::HC:
        return ::HC;
    case PriceCurrency::IN_APP:
        return ::IN_APP;
    case PriceCurrency::PREY_TOKEN:
        return ::PREY_TOKEN;
    case PriceCurrency::WEAPON_TOKEN:
        return ::WEAPON_TOKEN;
    }
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. "
                                              "(Parameter 'currency')\nActual value was " +
                                              std::to_string(static_cast<int>(currency)) + ".");
}

// Turns an empty system pointer into an exception with the given text at the point of use, which
// lets InitImpl accept a missing system and only the operations that need it fail.
template <class T> std::shared_ptr<T> Required(const std::shared_ptr<T>& system, const char* text) {
    if (!system) throw Engine::NullReferenceException(text);
    return system;
}

} // namespace

// The model exists from construction on, so ShopModel() gives out the same object before and after
// the first offer.
ShopSystem::ShopSystem() : shopModel(std::make_shared<Model::ShopModel>()) {}

// Without a context nothing is looked up and no listener is added. The object must already be
// owned by a shared pointer, since shared_from_this is used here.
Engine::Task<> ShopSystem::InitImpl() {
    auto context = Context();
    if (!context) co_return;
    analytics = context->Get<IAnalytics>();
    connection = context->Get<IConnectionSystem>();
    priceSystem = context->Get<IPriceSystem>();
    rewardSystem = context->Get<IRewardSystem>();
    windowSystem = context->Get<IWindowSystem>();
    // The listeners hold the system weakly: they don't keep it alive, and a notice that comes
    // after its end finds nothing to lock and does nothing.
    std::weak_ptr<ShopSystem> weak = std::static_pointer_cast<ShopSystem>(shared_from_this());
    if (connection)
        connection->Register<::ShopItemInfo>([weak](const ::ShopItemInfo& info) {
            if (auto self = weak.lock()) self->UpdateItem(info);
        });
    context->Signals().Get<Code::OpenShopSignal>()->AddListener(
        [weak](const Content::Model::Shop::ShopCategory& category) {
            auto self = weak.lock();
            if (!self) return;
            auto windows = Required(self->windowSystem, "ShopSystem: there is no window system");
            auto model = std::make_shared<ViewModels::ShopViewModel>(self->Context(), category);
            windows->AddWindow<Views::ShopView>(std::move(model)).Forget();
        });
    context->Signals().Get<ShopItemArrivedSignal>()->AddListener([weak](const ::ShopItemInfo& info) {
        if (auto self = weak.lock()) self->UpdateItem(info);
    });
}

void ShopSystem::UpdateItem(const ::ShopItemInfo& proto) {
    if (auto item = shopModel->GetItem(proto.id())) item->Update(proto);
}

// The operations with results report them through a completion source, their work running in a
// coroutine without one: GCC 12 reports a false maybe-uninitialized for these coroutine results.
Engine::Task<std::shared_ptr<Model::ShopModel>> ShopSystem::UpdateShopModel() {
    Engine::TaskCompletionSource<std::shared_ptr<Model::ShopModel>> done;
    // Fetch's own task is dropped; the outcome travels through done, whose copy in the coroutine
    // settles the task returned here. The shared pointer passed along keeps the system alive until
    // the reply is handled.
    Fetch(std::static_pointer_cast<ShopSystem>(shared_from_this()), done);
    return done.Task();
}

Engine::Task<> ShopSystem::Fetch(std::shared_ptr<ShopSystem> self,
                                 Engine::TaskCompletionSource<std::shared_ptr<Model::ShopModel>> done) {
    // The try encloses all the work because nobody awaits this coroutine: an exception that left
    // it would not reach the caller's task. A reply that the model rejects ends in the catch too.
    try {
        auto sending = Required(self->connection, "ShopSystem: there is no connection system")
                           ->SendRequestAsync<::GetShopOfferReply>(::GetShopOfferRequest());
        ::GetShopOfferReply reply = co_await sending;
        self->shopModel->Update(reply);
        done.TrySetResult(self->shopModel);
    } catch (...) {
        done.TrySetException(std::current_exception());
    }
}

// An id that the current offer lacks gives a task that has already failed, before any price is
// checked or paid.
Engine::Task<IShopSystem::Purchase> ShopSystem::BuyItem(std::string id) {
    std::shared_ptr<Model::ShopItemModel> item = shopModel->GetItem(id);
    if (!item) {
        std::string text = "Shop item ";
        text += id;
        text += " doesn't exist";
        return Engine::Task<Purchase>::FromException(
            std::make_exception_ptr(Engine::ArgumentException(text)));
    }
    return BuyItemWithInGameCurrency(std::move(item));
}

Engine::Task<IShopSystem::Purchase>
ShopSystem::BuyItemWithInGameCurrency(std::shared_ptr<Model::ShopItemModel> item) {
    Engine::TaskCompletionSource<Purchase> done;
    Buy(std::static_pointer_cast<ShopSystem>(shared_from_this()), std::move(item), done);
    return done.Task();
}

// Settles done in one of three ways: nullopt when the price check refuses and nothing was paid or
// sent, a list of rewards after a reply, or the exception that stopped the purchase.
Engine::Task<> ShopSystem::Buy(std::shared_ptr<ShopSystem> self, std::shared_ptr<Model::ShopItemModel> item,
                               Engine::TaskCompletionSource<Purchase> done) {
    try {
        // Checked inside the try, so a null item fails the task instead of throwing at the caller.
        if (!item) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'item')");
        auto prices = Required(self->priceSystem, "ShopSystem: there is no price system");
        if (!prices->CheckPrice(item->Price())) {
            done.TrySetResult(std::nullopt);
            co_return;
        }
        prices->Pay(item->Price());
        ::PurchaseShopItemRequest request;
        request.set_id(item->Id());
        request.set_amount(1);
        auto sending = Required(self->connection, "ShopSystem: there is no connection system")
                           ->SendRequestAsync<::PurchaseShopItemReply>(request);
        ::PurchaseShopItemReply reply = co_await sending;
        // Makes a present but empty list, which callers can tell from the nullopt of a refused
        // price.
        Purchase bought{std::in_place};
        if (auto reward = RewardModel::FromGranted(reply.has_reward() ? &reply.reward() : nullptr)) {
            // Registered before the move into the list, which leaves the local pointer empty.
            Required(self->rewardSystem, "ShopSystem: there is no reward system")->RegisterReward(reward);
            bought->push_back(std::move(reward));
        }
        if (reply.has_purchased_item()) {
            item->Update(reply.purchased_item());
            const PriceModel& price = item->Price();
            // The report sends nothing; without analytics there is nobody to tell.
            if (!price.IsFree() && self->analytics) {
                // Only the first item of a price is handed on: for a price of 50 SC and 2 HC, that
                // is 50 SC.
                const SinglePriceModel& first = price.PriceItems().front();
                self->analytics->ReportGameCurrencyPurchase(item->Id(), static_cast<double>(first.Amount()),
                                                            ToWireCurrency(first.Currency()));
            }
        }
        done.TrySetResult(std::move(bought));
    } catch (...) {
        done.TrySetException(std::current_exception());
    }
}

} // namespace Tarsk::Systems
