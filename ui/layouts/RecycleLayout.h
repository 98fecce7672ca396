#pragma once
// The dynamic layout for long lists: a generator on the same object computes every element's
// rectangle up front; only the elements whose rectangles overlap the parent rectangle (the viewport)
// exist, the others go back to the element cache as they leave it. An element touching the parent's
// edge counts as visible. Each frame costs what is visible, not the list's length: the positions are
// indexed by their leading edge along the axis whose size the generator decided (y when it decided
// none), and only those whose leading edge lies within reach of the viewport are tested.
#include <array>
#include <map>
#include <set>
#include <vector>

#include "engine/math/Vector3.h"
#include "ui/layouts/DynamicLayout.h"
#include "ui/layouts/IRecycleLayoutGeneratorListener.h"
#include "ui/layouts/LayoutData.h"

namespace ZEV::Layouts {

class RecycleLayout : public DynamicLayout, public IRecycleLayoutGeneratorListener {
public:
    // KeyNotFoundException for a position without a rectangle.
    Engine::Rect GetRectForElement(int position) const override;
    std::vector<DynamicLayoutCreatedElement> CreatedElements() const override;
    void OnLayoutGeneratorChanged() override { MarkForRebuild(); }
    std::uint64_t ArrangementVersion() const override { return arrangementVersion_; }

    const LayoutData& Data() const { return layoutData; }
    bool CreateAllElements() const { return createAllElements; }
    void SetCreateAllElements(bool value) { createAllElements = value; }

    ENGINE_DECLARE_FIELDS(RecycleLayout)

protected:
    void Update() override;
    void BeforeAdapterChanged() override;
    void OnAdapterChanged() override;
    void ForceElementCreated(int position, bool force) override;

private:
    void CreateLayoutData();
    void ResizeLayout();
    void ManageVisibleElements();
    bool ShouldElementBeVisible(int position, const Engine::Rect& rect) const;
    void PopElement(int position);
    void PushElement(int position);
    void BuildIndex();
    void ArrangementChanged();

    std::set<int> elementsForced;
    bool createAllElements = false;
    LayoutData layoutData;
    std::map<int, ElementRef> created;
    std::array<Engine::Vector3, 4> corners{};
    std::array<Engine::Vector3, 4> parentCorners{};
    Engine::Vector2 posDelta;
    Engine::Vector2 parentSize;

    struct Indexed {
        float edge;
        int position;
        Engine::Rect rect;
    };
    // Positions sorted by leading edge on `indexAxis_`, and the largest extent on that axis.
    std::vector<Indexed> byLeadingEdge_;
    int indexAxis_ = 1;
    float largestExtent_ = 0;
    std::vector<int> visible_; // scratch: this pass's visible positions, ascending
    std::vector<int> leaving_; // scratch
    bool warnedNoParent_ = false;
    std::uint64_t arrangementVersion_ = 0;
};

} // namespace ZEV::Layouts
