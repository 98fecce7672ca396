#pragma once
// Fetches the backend's offer into the shop model, keeps single items up to date from the backend's
// notices and ShopItemArrivedSignal, opens the shop screen on OpenShopSignal and buys items with the
// game's own currencies. A purchase pays before the request and stays paid after a failed one.
#include <memory>
#include <string>

#include "engine/tasks/TaskCompletionSource.h"
#include "game/context/System.h"
#include "game/rewards/IPriceSystem.h"
#include "game/rewards/IRewardSystem.h"
#include "game/ui/IWindowSystem.h"
#include "messages/messages.pb.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/systems/IAnalytics.h"
#include "metagame/systems/IShopSystem.h"

namespace Tarsk::Systems {

class ShopSystem : public System, public virtual IShopSystem {
public:
    ShopSystem();

    std::shared_ptr<Model::ShopModel> ShopModel() const override { return shopModel; }
    Engine::Task<std::shared_ptr<Model::ShopModel>> UpdateShopModel() override;
    Engine::Task<Purchase> BuyItem(std::string id) override;
    // A reply without a reward registers nothing and completes with an empty list.
    Engine::Task<Purchase> BuyItemWithInGameCurrency(std::shared_ptr<Model::ShopItemModel> item);
    // Updates the known item of that id; an unknown one is ignored.
    void UpdateItem(const ::ShopItemInfo& proto);

protected:
    Engine::Task<> InitImpl() override;

private:
    static Engine::Task<> Fetch(std::shared_ptr<ShopSystem> self,
                                Engine::TaskCompletionSource<std::shared_ptr<Model::ShopModel>> done);
    static Engine::Task<> Buy(std::shared_ptr<ShopSystem> self, std::shared_ptr<Model::ShopItemModel> item,
                              Engine::TaskCompletionSource<Purchase> done);

    std::shared_ptr<Model::ShopModel> shopModel;
    std::shared_ptr<IConnectionSystem> connection;
    std::shared_ptr<IPriceSystem> priceSystem;
    std::shared_ptr<IRewardSystem> rewardSystem;
    std::shared_ptr<IWindowSystem> windowSystem;
    std::shared_ptr<IAnalytics> analytics;
};

} // namespace Tarsk::Systems
