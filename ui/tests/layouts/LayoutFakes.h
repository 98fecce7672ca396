#pragma once
// Element templates, a layout that shows every element (or a chosen few) stacked top-down, and
// animations that end when the test says.
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/base/ISetupable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "ui/layouts/DynamicLayout.h"
#include "ui/layouts/DynamicLayoutAnimation.h"
#include "ui/layouts/DynamicLayoutReorderAnimation.h"
#include "ui/layouts/IDynamicLayoutExtension.h"

namespace LayoutFakes {

using Lines = std::vector<std::string>;
using ZEV::Layouts::ElementRef;

// An element that shows a text model.
class Cell : public Engine::Behaviour, public ZEV::Base::ISetupable<std::string> {
public:
    void Setup(std::string value) override { model = std::move(value); }
    std::string model;
};

// A template (outside the scene) of the given size, with a Cell on its root.
ElementRef MakeTemplate(const std::string& name, float width = 100, float height = 40);
// The models of the given elements' cells.
Lines Models(const std::vector<ZEV::Layouts::DynamicLayoutCreatedElement>& elements);

class RecordingExtension : public Engine::Behaviour, public ZEV::Layouts::IDynamicLayoutExtension {
public:
    bool SupportElementUpdate() const override { return false; }
    void OnAttach(const Engine::Ref<ZEV::Layouts::DynamicLayout>&) override { calls.push_back("attach"); }
    void OnDetach(const Engine::Ref<ZEV::Layouts::DynamicLayout>&) override { calls.push_back("detach"); }
    void OnElementEnabled(int position, const ElementRef&) override {
        calls.push_back("enabled " + std::to_string(position));
    }
    void OnElementDisabled(int position, const ElementRef&) override {
        calls.push_back("disabled " + std::to_string(position));
    }
    void OnElementUpdate(int, const ElementRef&) override {}
    Lines Take() {
        Lines out;
        out.swap(calls);
        return out;
    }
    Lines calls;
};

// A show or hide animation whose plays end when Finish or Fail is called, oldest first.
class ScriptedAnimation : public ZEV::Layouts::DynamicLayoutAnimation {
public:
    Engine::Task<> Play(Engine::Ref<ZEV::Layouts::DynamicLayout> layout,
                        std::shared_ptr<ZEV::Layouts::Adapter> adapter,
                        ZEV::Layouts::DynamicLayoutAnimationMode mode) override;
    void Finish();
    void Fail(std::exception_ptr failure);
    std::size_t Running() const { return pending.size(); }

    // "show:<count>" or "hide:<count>", the adapter's count at the play.
    Lines plays;
    std::deque<Engine::TaskCompletionSource<>> pending;
};

class ScriptedReorderAnimation : public ZEV::Layouts::DynamicLayoutReorderAnimation {
public:
    Engine::Task<> Play(Engine::Ref<ZEV::Layouts::DynamicLayout> layout,
                        ZEV::Layouts::DynamicLayoutReorder data) override;
    void Finish();
    void Fail(std::exception_ptr failure);

    std::vector<ZEV::Layouts::DynamicLayoutReorder> plays;
    std::deque<Engine::TaskCompletionSource<>> pending;
};

// Shows every position (or only those in `visible` when it is not empty, plus forced ones), stacked
// from the top, each `heightOf(position)` high and 100 wide; writes its overridable calls to `calls`.
class ListLayout : public ZEV::Layouts::DynamicLayout {
public:
    using DynamicLayout::adapter;
    using DynamicLayout::animationState;
    using DynamicLayout::cache;
    using DynamicLayout::SetupHeight;
    using DynamicLayout::SetupWidth;

    Engine::Rect GetRectForElement(int position) const override;
    std::vector<ZEV::Layouts::DynamicLayoutCreatedElement> CreatedElements() const override { return shown; }
    void FlushChanges() override;

    std::vector<ZEV::Layouts::DynamicLayoutCreatedElement> shown;
    std::set<int> visible;
    std::set<int> forced;
    std::function<float(int)> heightOf = [](int) { return 40.0f; };
    std::function<void()> onAdapterChanged;
    std::vector<float> arranged;
    Lines calls;

protected:
    void BeforeAdapterChanged() override;
    void OnAdapterChanged() override;
    void ForceElementCreated(int position, bool force) override;
    void SetManualPositioningMode(bool enabled) override;

private:
    void ShowPosition(int position);
    bool Shows(int position) const;
};

} // namespace LayoutFakes
