/*
 * Declares the view that pairs three serialised controls with a ShopCategoryTabViewModel and binds
 * them in CreateBindings.
 */
#pragma once
// One tab of the shop's category row.
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "metagame/screens/shop/ShopCategoryTabViewModel.h"

namespace Tarsk::Views {

class ShopCategoryTabView : public ViewModels::TarskViewElement<ViewModels::ShopCategoryTabViewModel> {
public:
    ShopCategoryTabView() = default;

    ENGINE_DECLARE_FIELDS(ShopCategoryTabView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<TarskButton> button;
    // Shows "on" while the selection holds this tab's category object and "off" otherwise.
    Engine::Ref<StateSwitch::TarskStateSwitch> selectedStateSwitch;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
