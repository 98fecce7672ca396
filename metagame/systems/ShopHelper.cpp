/*
 * Casts shop categories between the wire enum and the content enum, after one shared range check.
 */
#include "metagame/systems/ShopHelper.h"

#include <string>

#include "engine/base/Exceptions.h"

namespace Tarsk::Model {

namespace {

int Checked(int value) {
    // A cast to an enum checks nothing, so this test is what stops unknown numbers: 5 passes,
    // while 6 and -1 throw.
    if (value < 0 || value > 5)
        throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. "
                                                  "(Parameter 'type')\nActual value was " +
                                                  std::to_string(value) + ".");
    return value;
}

} // namespace

Content::Model::Shop::ShopCategory ShopHelper::ToCategoryModel(::ShopCategoryType type) {
    return static_cast<Content::Model::Shop::ShopCategory>(Checked(static_cast<int>(type)));
}

::ShopCategoryType ShopHelper::FromCategoryModel(Content::Model::Shop::ShopCategory type) {
    return static_cast<::ShopCategoryType>(Checked(static_cast<int>(type)));
}

} // namespace Tarsk::Model
