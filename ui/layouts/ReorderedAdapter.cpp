/*
 * Looks positions up in the shared order at each call, so changes to it count from the next one.
 */
#include "ui/layouts/ReorderedAdapter.h"

#include "engine/base/Exceptions.h"
#include "ui/layouts/LayoutIndex.h"

namespace ZEV::Layouts {

ReorderedAdapter::ReorderedAdapter(std::shared_ptr<Adapter> innerAdapter,
                                   std::shared_ptr<const std::vector<int>> order)
    : WrappingAdapter(std::move(innerAdapter)), order(std::move(order)) {}

int ReorderedAdapter::InnerPosition(int position) const {
    if (!order) throw Engine::NullReferenceException();
    // With order {2, 0, 1}, position 0 gives 2.
    return detail::At(*order, position);
}

} // namespace ZEV::Layouts
