/*
 * Holds the current shop offer and replaces it as a whole with each reply, then notifies observers
 * once. Lookups scan the categories in the reply's order.
 */
#include "metagame/systems/ShopModel.h"

#include "metagame/systems/ShopHelper.h"

namespace Tarsk::Model {

void ShopModel::Update(const ::GetShopOfferReply& reply) {
    // Every category's number is checked before any item schedules its timers.
    for (const auto& category : reply.categories())
        ShopHelper::ToCategoryModel(category.type());
    std::vector<std::shared_ptr<ShopCategoryModel>> made;
    made.reserve(static_cast<std::size_t>(reply.categories_size()));
    for (const auto& category : reply.categories())
        made.push_back(std::make_shared<ShopCategoryModel>(category));
    // Runs while categories still holds the old offer; after the swap it would cancel the new
    // items' timers instead. Old items still held elsewhere thus stop notifying.
    CancelTimers();
    categories = std::move(made);
    SignalUpdate();
}

void ShopModel::CancelTimers() {
    for (const auto& category : categories)
        for (const auto& item : category->Items())
            item->CancelTimers();
}

std::shared_ptr<ShopCategoryModel> ShopModel::GetCategory(Content::Model::Shop::ShopCategory type) const {
    for (const auto& category : categories)
        if (category->Type() == type) return category;
    return nullptr;
}

std::shared_ptr<ShopItemModel> ShopModel::GetItem(const std::string& id) const {
    // If two categories hold the same id, the earlier category's item is returned.
    for (const auto& category : categories)
        if (auto item = category->GetItem(id)) return item;
    return nullptr;
}

} // namespace Tarsk::Model
