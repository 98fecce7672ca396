#pragma once
// The weapon picker's window: its layout shows one row per weapon from the row template, built again
// whenever the view model's list is replaced. It binds nothing to GoBack: the window base's back
// button closes it. Its template lives at "DebugChangeWeapon" while the local scene runs.
#include "engine/scene/SceneObject.h"
#include "game/ui/TarskWindow.h"
#include "localgame/screens/DebugChangeWeaponViewModel.h"
#include "localgame/screens/DebugWeaponElementView.h"
#include "ui/layouts/Adapter.h"
#include "ui/layouts/DynamicLayout.h"

namespace Tarsk::Views {

class DebugChangeWeaponView : public TarskWindow<ViewModels::DebugChangeWeaponViewModel> {
public:
    // Serialised.
    Engine::Ref<ZEV::Layouts::DynamicLayout> layout;
    Engine::Ref<DebugWeaponElementView> elementTemplate;

    // The view model it shows.
    const std::shared_ptr<ViewModels::DebugChangeWeaponViewModel>& Model() const { return this->viewModel; }
    // One row per view model of the current list, all of one size.
    std::shared_ptr<ZEV::Layouts::Adapter> CreateWeaponAdapter() const;

    // The window as the local mode authors it: a back button, a column layout that makes every row,
    // and the inactive row template.
    static Engine::Ref<Engine::SceneObject> CreateTemplate();
    // A column of rows under the parent that makes every row (the local pickers' lists are short).
    static Engine::Ref<ZEV::Layouts::DynamicLayout> CreateRowLayout(const Engine::Ref<Engine::Transform>& parent);

    ENGINE_DECLARE_FIELDS(DebugChangeWeaponView)

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
