/*
 * Converts one category message into a model that holds its items and finds them by id.
 */
#include "metagame/systems/ShopCategoryModel.h"

#include "metagame/systems/ShopHelper.h"

namespace Tarsk::Model {

ShopCategoryModel::ShopCategoryModel(const ::ShopCategoryInfo& proto)
    : type(ShopHelper::ToCategoryModel(proto.type())), nameId(proto.name_id()), priority(proto.priority()) {
    items.reserve(static_cast<std::size_t>(proto.shop_items_size()));
    // Items take the converted type, not the wire value, as their category.
    for (const auto& item : proto.shop_items())
        items.push_back(ShopItemModel::Create(item, type));
}

std::shared_ptr<ShopItemModel> ShopCategoryModel::GetItem(const std::string& id) const {
    for (const auto& item : items)
        if (item && item->Id() == id) return item;
    return nullptr;
}

} // namespace Tarsk::Model
