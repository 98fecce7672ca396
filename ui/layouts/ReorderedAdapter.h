#pragma once
#include <memory>
#include <vector>

#include "ui/layouts/WrappingAdapter.h"

namespace ZEV::Layouts {

// An inner adapter's elements in a given order: position p shows inner position order[p]. The order
// is shared with the caller, who may change it; an entry missing there fails with
// ArgumentOutOfRangeException at the position that reads it. Never raises `reordered`.
class ReorderedAdapter : public WrappingAdapter {
public:
    ReorderedAdapter(std::shared_ptr<Adapter> innerAdapter, std::shared_ptr<const std::vector<int>> order);

    const std::shared_ptr<const std::vector<int>> order;

protected:
    int InnerPosition(int position) const override;
};

} // namespace ZEV::Layouts
