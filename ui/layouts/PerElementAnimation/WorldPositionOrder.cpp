/*
 * Sorts elements by one world coordinate of their rectangles, read anew at each comparison, so
 * each element needs a live RectTransform.
 */
#include "ui/layouts/PerElementAnimation/WorldPositionOrder.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"

namespace ZEV::Layouts::PerElementAnimation {

void WorldPositionOrder::Sort(const Engine::Ref<DynamicLayout>&, const std::shared_ptr<Adapter>&,
                              DynamicLayoutAnimationMode,
                              std::vector<DynamicLayoutCreatedElement>& elements) {
    const Axis sortAxis = axis;
    const bool reversed = reverse;
    auto sign = [](float value) { return (value > 0) - (value < 0); };
    std::sort(elements.begin(), elements.end(),
              [&](const DynamicLayoutCreatedElement& a, const DynamicLayoutCreatedElement& b) {
                  const Engine::Vector3 pa = a.RectTransform()->position();
                  const Engine::Vector3 pb = b.RectTransform()->position();
                  // The operands are swapped for Y because world y grows upwards: a at 5 and b at
                  // 2 give sign(2 - 5) = -1, which puts a first.
                  int order = sortAxis == Axis::X ? sign(pa.x - pb.x) : sign(pb.y - pa.y);
                  // Negating keeps 0 at 0, so equal elements still compare as neither before the
                  // other, as std::sort requires.
                  if (reversed) order = -order;
                  return order < 0;
              });
}

} // namespace ZEV::Layouts::PerElementAnimation

// The stored fields of WorldPositionOrder's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::PerElementAnimation::WorldPositionOrder, Engine::Behaviour, axis, reverse)
