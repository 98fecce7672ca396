/*
 * Answers the layout system's queries straight from stored fields, so both input passes have
 * nothing to compute. The setters share one helper that stores a value and requests a rebuild only
 * when it differs, and enabling, disabling or reparenting requests one as well.
 */
#pragma once
// Overrides the layout sizes of its rectangle (a negative value leaves that size to the other
// elements), or takes the rectangle out of its parent's layout. Any change relays the layout.
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() = default;

    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { Set(ignoreLayout_, value); }
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float value) { Set(minWidth_, value); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float value) { Set(minHeight_, value); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int value) { Set(layoutPriority_, value); }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    ENGINE_DECLARE_FIELDS(LayoutElement)

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    // A new parent means these values now feed a different layout.
    void OnTransformParentChanged() override { SetDirty(); }
    void SetDirty();

private:
    // T is deduced from both arguments, so a caller must pass exactly the field's type. Setting
    // the current value again costs no rebuild.
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    bool ignoreLayout_ = false;
    // The sizes start negative, so a new element overrides none of them. Zero is a real value, not
    // an unset one.
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    // One above the 0 that a LayoutGroup reports, so the two differ when they share an object.
    int layoutPriority_ = 1;
};

} // namespace Engine
