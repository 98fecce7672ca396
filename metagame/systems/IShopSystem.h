#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"
#include "game/rewards/IRewardModel.h"
#include "metagame/systems/ShopModel.h"

namespace Tarsk::Systems {

class IShopSystem : public virtual ISystem {
public:
    // No list: the player could not pay.
    using Purchase = std::optional<std::vector<std::shared_ptr<IRewardModel>>>;

    virtual std::shared_ptr<Model::ShopModel> ShopModel() const = 0;
    // Fetches the backend's offer into the shop model.
    virtual Engine::Task<std::shared_ptr<Model::ShopModel>> UpdateShopModel() = 0;
    // ArgumentException "Shop item {id} doesn't exist" for an id the shop does not hold.
    virtual Engine::Task<Purchase> BuyItem(std::string id) = 0;
};

} // namespace Tarsk::Systems
