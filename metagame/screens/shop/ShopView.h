#pragma once
// The shop window. Every control is optional: a bare window shows nothing.
#include "engine/scene/SceneObject.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskWindow.h"
#include "metagame/screens/shop/ShopViewModel.h"

namespace Tarsk::Views {

class ShopCategoryTabView;
class ShopItemView;

class ShopView : public TarskWindow<ViewModels::ShopViewModel> {
public:
    ENGINE_DECLARE_FIELDS(ShopView)

    // Serialised: the objects whose dynamic layouts hold the tabs and the cards, their templates and
    // the separator put between two tabs.
    Engine::Ref<Engine::SceneObject> tabs;
    Engine::Ref<ShopCategoryTabView> tabTemplate;
    Engine::Ref<Engine::RectTransform> tabSeparator;
    Engine::Ref<Engine::SceneObject> items;
    Engine::Ref<ShopItemView> itemTemplate;
    Engine::Ref<StateSwitch::TarskStateSwitch> noItemsStateSwitch;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
