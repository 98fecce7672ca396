#pragma once
#include <memory>

#include "game/ui/StarView.h"
#include "game/ui/StarsViewModel.h"
#include "game/ui/TarskViewElement.h"
#include "ui/layouts/Adapter.h"
#include "ui/layouts/DynamicLayout.h"

namespace Tarsk::Views {

// A row of stars laid out by a dynamic layout, one copy of `starTemplate` per star, all of one size;
// laid out again whenever the view model's list changes.
class StarsView : public ViewModels::TarskViewElement<Systems::StarsViewModel> {
public:
    StarsView() = default;

    // An adapter over the current list.
    std::shared_ptr<ZEV::Layouts::Adapter> CreateLayout() const;

    // Serialised.
    Engine::Ref<StarView> starTemplate;
    Engine::Ref<ZEV::Layouts::DynamicLayout> layout;

    using ElementBase = ViewModels::TarskViewElement<Systems::StarsViewModel>;
    ENGINE_DECLARE_FIELDS(StarsView)

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
