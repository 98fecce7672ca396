#pragma once
// A dynamic layout that creates every element of its adapter and leaves their placement to the
// engine's layout group on the same object; it answers element rectangles from the elements as the
// group placed them (top-left corner in layout space, for elements anchored at the top-left corner).
#include <vector>

#include "ui/layouts/DynamicLayout.h"

namespace ZEV::Layouts {

class UnityLayoutWrapper : public DynamicLayout {
public:
    // The list's ArgumentOutOfRangeException outside the created elements; ArgumentException
    // "Wrong element position: {0}" for a destroyed element.
    Engine::Rect GetRectForElement(int position) const override;
    std::vector<DynamicLayoutCreatedElement> CreatedElements() const override { return created; }
    // In the frame of an adapter change and the next, lays the rectangle out at once.
    void FlushChanges() override;

    ENGINE_DECLARE_FIELDS(UnityLayoutWrapper)

protected:
    void BeforeAdapterChanged() override;
    void OnAdapterChanged() override;
    // On: the layout group and the content size fitter are switched off while elements are animated.
    void SetManualPositioningMode(bool enabled) override;

private:
    std::vector<DynamicLayoutCreatedElement> created;
    int lastAdapterChangedFrame = -1;
};

} // namespace ZEV::Layouts
