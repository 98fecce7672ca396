#pragma once
// Buying with in-game currency without the backend: remembers the items of every shop offer and
// answers a purchase of one of them with the item and 999 hard currency.
#include <map>
#include <string>

#include "metagame/simulators/BaseServerSimulator.h"

namespace Tarsk::Simulator {

class BuyShopItemServerSimulator : public Systems::BaseServerSimulator {
public:
    const std::map<std::string, ::ShopItemInfo>& Infos() const { return infos; }

    ENGINE_DECLARE_FIELDS(BuyShopItemServerSimulator)

protected:
    void Register() override;

private:
    void OnItemsGotten(const google::protobuf::Message* request, const ::GetShopOfferReply& reply);
    // KeyNotFoundException for an item no offer listed.
    std::unique_ptr<::PurchaseShopItemReply> SimulateBuy(const ::PurchaseShopItemRequest& request);

    std::map<std::string, ::ShopItemInfo> infos;
};

} // namespace Tarsk::Simulator
