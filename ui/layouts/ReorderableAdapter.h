#pragma once
#include "ui/layouts/Adapter.h"

namespace ZEV::Layouts {

// Data that can be rearranged by a new-order list; raises `reordered` with it.
class ReorderableAdapter {
public:
    virtual ~ReorderableAdapter() = default;
    virtual void Reorder(const NewOrder& newOrder) = 0;
};

} // namespace ZEV::Layouts
