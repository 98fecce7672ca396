#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/base/BaseObservable.h"
#include "messages/messages.pb.h"
#include "metagame/systems/ShopCategoryModel.h"

namespace Tarsk::Model {

// The backend's offer by category; empty until the first offer arrives.
class ShopModel : public ZEV::Base::BaseObservable {
public:
    const std::vector<std::shared_ptr<ShopCategoryModel>>& Categories() const { return categories; }

    // Replaces every category with the reply's, then announces. The reply's categories are all made
    // first: one that fails (a category number outside 0 to 5) fails the update and the shop keeps its
    // old offer. The old items' timers are cancelled.
    void Update(const ::GetShopOfferReply& reply);
    // The first category of that type, or none.
    std::shared_ptr<ShopCategoryModel> GetCategory(Content::Model::Shop::ShopCategory type) const;
    // The first item of that id in category order, or none.
    std::shared_ptr<ShopItemModel> GetItem(const std::string& id) const;

private:
    void CancelTimers();

    std::vector<std::shared_ptr<ShopCategoryModel>> categories;
};

} // namespace Tarsk::Model
