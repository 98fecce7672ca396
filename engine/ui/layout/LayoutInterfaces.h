#pragma once
// The roles of the auto-layout system, implemented by components.
//   ILayoutElement        reports min, preferred and flexible sizes; computes them in its input steps
//   ILayoutController     sets rectangles in its layout steps (horizontal first, then vertical)
//   ILayoutGroup          a controller that places its children
//   ILayoutSelfController a controller that sizes its own rectangle (run before the groups of its object)
//   ILayoutIgnorer        a child that leaves its parent's layout
// A negative size means "no preference". A rebuild calls the input steps bottom-up (children before
// parents), then the layout steps top-down, horizontal before vertical (see LayoutRebuilder).

namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

// An element that asks its layout for no size (the scroll views: their content's size is their own
// concern, not their parent's).
class NoPreferenceLayoutElement : public ILayoutElement {
public:
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return -1; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return -1; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};

class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace Engine
