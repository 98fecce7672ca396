/*
 * Maps shop categories to layout names and holds the ids of products sold through the app stores.
 * The two records are independent: ShopContentModel is keyed by ShopCategory, while
 * StoreProductContentModel pairs an id of its own with one id per store. Both enums reach text
 * through name tables whose numbers follow the enumerators by hand.
 */
#pragma once
// The shop's layouts per category, and the store products.
#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "game/content/ContentRecordFields.h"

namespace Tarsk::Content::Model::Shop {

enum class ShopCategory { OFFERS, CURRENCIES, POWER_UPS, BUNDLES, LURES, WEAPONS };
enum class ShopItemSize { SIZE_1_X_1, SIZE_1_X_2, SIZE_2_X_1, SIZE_2_X_2, SIZE_3_X_2 };

// A category can lack a layout in three ways: the whole map is absent, the category has no entry,
// or its entry holds an empty optional. A reader should handle all three before using the name.
struct ShopContentModel {
    // The layout name of each category.
    std::optional<Engine::OrderedMap<ShopCategory, std::optional<std::string>>> shopCategoryToLayout;
};

// Each id is optional by itself, so a product may have an id for one store and none for the other;
// test the one chosen for the platform.
struct StoreProductContentModel {
    std::optional<std::string> appStoreId;
    std::optional<std::string> googlePlayId;
    std::optional<std::string> id;
};

} // namespace Tarsk::Content::Model::Shop

namespace Tarsk::Utils {
template <>
struct ContentEnum<Content::Model::Shop::ShopCategory>
    : NamedContentEnum<ContentEnum<Content::Model::Shop::ShopCategory>> {
    static constexpr std::string_view name = "ShopCategory";
    static constexpr EnumName names[] = {{"OFFERS", 0},  {"CURRENCIES", 1}, {"POWER_UPS", 2},
                                         {"BUNDLES", 3}, {"LURES", 4},      {"WEAPONS", 5}};
};
template <>
struct ContentEnum<Content::Model::Shop::ShopItemSize>
    : NamedContentEnum<ContentEnum<Content::Model::Shop::ShopItemSize>> {
    static constexpr std::string_view name = "ShopItemSize";
    static constexpr EnumName names[] = {
        {"SIZE_1_X_1", 0}, {"SIZE_1_X_2", 1}, {"SIZE_2_X_1", 2}, {"SIZE_2_X_2", 3}, {"SIZE_3_X_2", 4}};
};
template <> struct ContentFields<Content::Model::Shop::ShopContentModel> {
    static constexpr std::string_view name = "ShopContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Shop::ShopContentModel::shopCategoryToLayout>(t, "shopCategoryToLayout");
    }
};
template <> struct ContentFields<Content::Model::Shop::StoreProductContentModel> {
    static constexpr std::string_view name = "StoreProductContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Shop::StoreProductContentModel::appStoreId>(t, "appStoreId");
        Member<&Content::Model::Shop::StoreProductContentModel::googlePlayId>(t, "googlePlayId");
        Member<&Content::Model::Shop::StoreProductContentModel::id>(t, "id");
    }
};
} // namespace Tarsk::Utils
