/*
 * Declares the view of a single star, which StarsView uses as its template type; the view holds no
 * star state itself and takes it from the bound view model.
 */
#pragma once
#include <memory>

#include "game/ui/StarsViewModel.h"
#include "game/ui/TarskStateSwitch.h"
#include "mvvm/mvvm/ViewElement.h"

namespace Tarsk::Views {

// One star: its switch shows "active" or "inactive".
class StarView : public ZEV::MVVM::ViewElement<std::shared_ptr<Systems::StarViewModel>> {
public:
    // A serialised field added here also has to be named in the field list in StarView.cpp.
    StarView() = default;

    // Serialised.
    Engine::Ref<StateSwitch::TarskStateSwitch> isActiveStateSwitch;

    using ElementBase = ZEV::MVVM::ViewElement<std::shared_ptr<Systems::StarViewModel>>;
    ENGINE_DECLARE_FIELDS(StarView)

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
