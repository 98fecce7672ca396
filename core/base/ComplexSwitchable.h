#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/BaseSwitchable.h"
#include "engine/base/SmallBlocks.h"

namespace ZEV::Base {

// Switches its children with itself, in the order they were added (also when switching off). While
// on, a child that is added is switched on and one that is removed or cleared is switched off. The
// list shares the children with their owners; it never destroys one.
class ComplexSwitchable : public BaseSwitchable {
public:
    // From the small-block lists: a window's bindings make and drop these lists with it.
    using ChildList = std::vector<std::shared_ptr<ISwitchable>, Engine::detail::SmallBlockAllocator<std::shared_ptr<ISwitchable>>>;

    ComplexSwitchable() = default;

    // A child already in the list is logged as "DUPLICATE {0}" and left as it is.
    void Add(const std::shared_ptr<ISwitchable>& child);
    // Switches the child off when on, whether or not it was in the list.
    void Remove(const std::shared_ptr<ISwitchable>& child);
    void Clear();

    const ChildList& Children() const { return children; }

protected:
    void OnSwitchOn() override;
    void OnSwitchOff() override;

private:
    // Calls On or Off on every child in order; a child that changes the list stops the pass.
    void SwitchChildren(void (ISwitchable::*action)());

    ChildList children;
    std::uint64_t version = 0;
};

} // namespace ZEV::Base
