#pragma once
// A layout whose element rectangles are given by the test (top-down layout space); it shows nothing.
// With `tracked`, each Show gives it a new arrangement version (a direct write to `rects` does not).
#include <cstdint>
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
    std::uint64_t ArrangementVersion() const override { return tracked ? version : 0; }

    // Shows one model per rectangle.
    void Show(std::vector<Engine::Rect> value) {
        rects = std::move(value);
        version = NextArrangementVersion();
        if (!cell) cell = MakeTemplate("Cell");
        Setup(std::make_shared<ZEV::Layouts::UniformListAdapter<std::string>>(
            cell->sceneObject(), std::vector<std::string>(rects.size()), false));
    }

    std::vector<Engine::Rect> rects;
    ElementRef cell;
    bool tracked = false;
    std::uint64_t version = 0;

protected:
    void BeforeAdapterChanged() override {}
    void OnAdapterChanged() override {}
};

} // namespace LayoutFakes
