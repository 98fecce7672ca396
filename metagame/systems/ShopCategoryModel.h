#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/base/BaseObservable.h"
#include "game/content/ShopContentModel.h"
#include "messages/messages.pb.h"
#include "metagame/systems/ShopItemModel.h"

namespace Tarsk::Model {

// One category of the offer with its items in the message's order. A category number outside 0 to 5
// is ArgumentOutOfRangeException naming "type", before any item is made.
class ShopCategoryModel : public ZEV::Base::BaseObservable {
public:
    explicit ShopCategoryModel(const ::ShopCategoryInfo& proto);

    Content::Model::Shop::ShopCategory Type() const { return type; }
    const std::string& NameId() const { return nameId; }
    float Priority() const { return priority; }
    const std::vector<std::shared_ptr<ShopItemModel>>& Items() const { return items; }

    // The first item of that id (ordinal), or none.
    std::shared_ptr<ShopItemModel> GetItem(const std::string& id) const;

private:
    Content::Model::Shop::ShopCategory type;
    std::string nameId;
    float priority;
    std::vector<std::shared_ptr<ShopItemModel>> items;
};

} // namespace Tarsk::Model
