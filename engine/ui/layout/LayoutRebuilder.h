#pragma once
// Rebuilds the layout of a layout root: the topmost rectangle of a chain of layout groups.
//
// MarkLayoutForRebuild(rect) walks up from rect while the parent has a layout group that takes part
// and queues that root for the next canvas rebuild (once, however often it is marked); a rect that is
// neither under a group nor a layout controller itself needs nothing. A mark made during a layout
// rebuild waits for the next one. ForceRebuildLayoutImmediate(rect) lays rect's subtree out at once.
//
// A rebuild runs four passes over the subtree:
//   1. CalculateLayoutInputHorizontal, bottom-up (children before parents), into objects that have
//      a layout element or a layout group;
//   2. SetLayoutHorizontal, top-down (self-controllers of an object before its other controllers),
//      into objects that have a layout controller;
//   3. and 4. the same for the vertical axis.
// Components that do not take part (disabled, or on inactive objects) are skipped.
//
// A queued rebuild lays out only what changed since the last one: the subtree of each rect marked,
// and above it the chain of its ancestors up to the root (their inputs are computed again from their
// children's, the untouched children keeping the sizes they computed last). A controller on the chain
// places its children; a child that is neither marked nor on a chain is laid out again only when the
// rect it was given changed (and then its vertical inputs are computed again, as they may follow its
// width). Marking the root, or more rects than the rebuilder keeps, lays the whole root out.
// ForceRebuildLayoutImmediate always lays the whole subtree out.
#include "engine/ui/CanvasUpdateRegistry.h"
#include <vector>

#include "engine/scene/RectTransform.h"

namespace Engine {

class LayoutRebuilder final : public ICanvasElement {
public:
    static void MarkLayoutForRebuild(const Ref<RectTransform>& rect);
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& layoutRoot);

    Ref<RectTransform> root() const { return root_; }

    void Rebuild(CanvasUpdate executing) override;
    void LayoutComplete() override;
    Ref<Transform> canvasElementTransform() const override { return root_; }

    // Engine use.
    static void ResetForTests();

private:
    explicit LayoutRebuilder(const Ref<RectTransform>& root) : root_(root) {}
    static void Rebuild(const Ref<RectTransform>& root);

    void Note(const Ref<RectTransform>& rect);
    void RebuildMarked();

    Ref<RectTransform> root_;
    // The rects marked since the last rebuild, in marking order; whole_ once the root or too many are.
    std::vector<Ref<RectTransform>> marks_;
    bool whole_ = false;
    // Queue slots holding this rebuilder (this rebuild's and the next one's).
    int pending_ = 0;
};

} // namespace Engine
