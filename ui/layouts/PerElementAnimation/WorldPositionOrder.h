#pragma once
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "ui/layouts/PerElementAnimation/IElementOrder.h"

namespace ZEV::Layouts::PerElementAnimation {

// Orders elements by world position: left to right on X, top to bottom on Y; `reverse` turns it
// round. Not stable: elements at one coordinate come in either order.
class WorldPositionOrder : public Engine::Behaviour, public IElementOrder {
public:
    enum class Axis : std::int32_t { X = 0, Y = 1 };

    void Sort(const Engine::Ref<DynamicLayout>& layout, const std::shared_ptr<Adapter>& adapter,
              DynamicLayoutAnimationMode mode, std::vector<DynamicLayoutCreatedElement>& elements) override;

    Axis axis = Axis::X;
    bool reverse = false;

    ENGINE_DECLARE_FIELDS(WorldPositionOrder)
};

} // namespace ZEV::Layouts::PerElementAnimation
