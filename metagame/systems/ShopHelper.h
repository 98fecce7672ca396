#pragma once
// The wire's shop category and the content's are the same six values in the same order; they map by
// number. Any other value is ArgumentOutOfRangeException naming "type".
#include "game/content/ShopContentModel.h"
#include "messages/messages.pb.h"

namespace Tarsk::Model {

class ShopHelper {
public:
    static Content::Model::Shop::ShopCategory ToCategoryModel(::ShopCategoryType type);
    static ::ShopCategoryType FromCategoryModel(Content::Model::Shop::ShopCategory type);
};

} // namespace Tarsk::Model
