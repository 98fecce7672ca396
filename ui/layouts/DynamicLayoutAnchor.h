#pragma once
// Brings an element of its layout to the centre of its own rectangle by scrolling the view that holds
// the layout: the element's point at `pivot` (fractions of its width from the left, of its height
// from the bottom) lands there. The scrolling is done by an algorithm made at the first attach by the
// first registered definition that accepts the layout (none: the empty one; at design time always
// the empty one) and kept from then on.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "ui/layouts/DynamicLayoutAnchorAlgorithm.h"
#include "ui/layouts/DynamicLayoutExtension.h"
#include "ui/layouts/IDynamicLayoutAnchorAlgorithmDefinition.h"

namespace ZEV::Layouts {

class DynamicLayoutAnchor : public DynamicLayoutExtension {
public:
    // Anchors that make their algorithm later consult it after the earlier definitions.
    static void RegisterAlgorithm(std::shared_ptr<IDynamicLayoutAnchorAlgorithmDefinition> definition);

    Engine::Vector2 Pivot() const { return pivot; }
    bool ExpandLayout() const { return expandLayout; }
    void SetExpandLayout(bool value) { expandLayout = value; }
    bool ConstrainAnchoring() const { return constrainAnchoring; }
    void SetConstrainAnchoring(bool value) { constrainAnchoring = value; }

    void OnAttach(const Engine::Ref<DynamicLayout>& layout) override;
    void OnDetach(const Engine::Ref<DynamicLayout>& layout) override;

    // Both do nothing while not attached.
    void MoveToElementImmediately(int elementPosition);
    void MoveToElement(int elementPosition);
    // 0 without layout or algorithm.
    int GetNearestElement(bool takeMovingIntoAccount);

    ENGINE_DECLARE_FIELDS(DynamicLayoutAnchor)

protected:
    // The scene editor's icon has no headless drawing.
    void OnDrawGizmos() override {}

    static std::vector<std::shared_ptr<IDynamicLayoutAnchorAlgorithmDefinition>>& definitions();

    std::shared_ptr<DynamicLayoutAnchorAlgorithm> algorithm;
    Engine::Vector2 pivot{0.5f, 0.5f};
    bool expandLayout = false;
    bool constrainAnchoring = false;

private:
    void CreateAlgorithm(const Engine::Ref<DynamicLayout>& layout);
};

} // namespace ZEV::Layouts
