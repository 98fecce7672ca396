#pragma once
// A layout whose element rectangles are given by the test (top-down layout space); it shows nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "ui/layouts/DynamicLayout.h"
#include "ui/layouts/UniformListAdapter.h"
#include "ui/tests/layouts/LayoutFakes.h"

namespace LayoutFakes {

class FixedRectsLayout : public ZEV::Layouts::DynamicLayout {
public:
    Engine::Rect GetRectForElement(int position) const override {
        return rects.at(static_cast<std::size_t>(position));
    }
    std::vector<ZEV::Layouts::DynamicLayoutCreatedElement> CreatedElements() const override { return {}; }

    // Shows one model per rectangle.
    void Show(std::vector<Engine::Rect> value) {
        rects = std::move(value);
        if (!cell) cell = MakeTemplate("Cell");
        Setup(std::make_shared<ZEV::Layouts::UniformListAdapter<std::string>>(
            cell->sceneObject(), std::vector<std::string>(rects.size()), false));
    }

    std::vector<Engine::Rect> rects;
    ElementRef cell;

protected:
    void BeforeAdapterChanged() override {}
    void OnAdapterChanged() override {}
};

} // namespace LayoutFakes
