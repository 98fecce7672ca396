#pragma once
#include <memory>

#include "ui/layouts/DynamicLayout.h"

namespace ZEV::Layouts::Examples {

// What the example buttons gave a layout: the adapter it shows and the one holding the data.
class AdapterSource {
public:
    virtual ~AdapterSource() = default;
    virtual std::shared_ptr<Adapter> GetAdapter(const Engine::Ref<DynamicLayout>& layout) const = 0;
    virtual std::shared_ptr<Adapter> GetInnerAdapter(const Engine::Ref<DynamicLayout>& layout) const = 0;
};

} // namespace ZEV::Layouts::Examples
