#pragma once
#include <memory>

#include "engine/scene/Ref.h"

namespace ZEV::Layouts {

class DynamicLayout;
class DynamicLayoutAnchor;
class DynamicLayoutAnchorAlgorithm;

// Says whether it serves a layout and makes the anchor algorithm for it.
class IDynamicLayoutAnchorAlgorithmDefinition {
public:
    virtual ~IDynamicLayoutAnchorAlgorithmDefinition() = default;
    virtual bool Accept(const Engine::Ref<DynamicLayout>& layout) = 0;
    virtual std::shared_ptr<DynamicLayoutAnchorAlgorithm>
    Create(const Engine::Ref<DynamicLayoutAnchor>& anchor) = 0;
};

} // namespace ZEV::Layouts
