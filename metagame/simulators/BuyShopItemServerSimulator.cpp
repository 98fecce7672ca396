/*
 * Learns the shop's items from the offers that pass through ModifyResponse and uses them to answer
 * purchases. An offer therefore has to be seen before a purchase of its items can succeed. The
 * reward comes from the base class, so its later claim is answered there.
 */
#include "metagame/simulators/BuyShopItemServerSimulator.h"

#include "engine/base/Exceptions.h"

namespace Tarsk::Simulator {

void BuyShopItemServerSimulator::Register() {
    // Keeps the base's answer to reward claims.
    BaseServerSimulator::Register();
    RegisterResponseModify<::GetShopOfferReply>(
        [this](const google::protobuf::Message* request, ::GetShopOfferReply& reply) { OnItemsGotten(request, reply); });
    RegisterResponseSimulate<::PurchaseShopItemRequest, ::PurchaseShopItemReply>(
        [this](const ::PurchaseShopItemRequest& request) { return SimulateBuy(request); });
}

// Reads the reply without changing it. Items are keyed by id, so a later offer replaces the stored
// copy, and items missing from it stay known.
void BuyShopItemServerSimulator::OnItemsGotten(const google::protobuf::Message*, const ::GetShopOfferReply& reply) {
    for (const auto& category : reply.categories())
        for (const auto& item : category.shop_items()) infos[item.id()] = item;
}

std::unique_ptr<::PurchaseShopItemReply>
BuyShopItemServerSimulator::SimulateBuy(const ::PurchaseShopItemRequest& request) {
    auto found = infos.find(request.id());
    // An unknown id throws and does not return null, so the request is not passed on to another
    // simulator.
    if (found == infos.end()) {
        std::string text = "no shop offer listed the item ";
        text += request.id();
        throw Engine::KeyNotFoundException(text);
    }
    auto reply = std::make_unique<::PurchaseShopItemReply>();
    *reply->mutable_reward() = CreateCurrencyReward(999, 0);
    *reply->mutable_purchased_item() = found->second;
    return reply;
}

} // namespace Tarsk::Simulator

// The stored fields of BuyShopItemServerSimulator's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Simulator::BuyShopItemServerSimulator, Systems::BaseServerSimulator)
