#pragma once
// The wave picker's window: its layout shows one row per wave from the row template, built once (the
// list does not change while the window is open); the ok button fires GoBack. Its template lives at
// "ZombieGroupSizeSelector" while the local scene runs.
#include "engine/scene/SceneObject.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskWindow.h"
#include "localgame/screens/PreysGroupIndexElementView.h"
#include "localgame/screens/PreysGroupIndexSelectorViewModel.h"
#include "ui/layouts/Adapter.h"
#include "ui/layouts/DynamicLayout.h"

namespace Tarsk::Views {

class PreysGroupIndexSelectorView : public TarskWindow<ViewModels::PreysGroupIndexSelectorViewModel> {
public:
    // Serialised.
    Engine::Ref<ZEV::Layouts::DynamicLayout> layout;
    Engine::Ref<PreysGroupIndexElementView> elementTemplate;
    Engine::Ref<TarskButton> okButton;

    // The view model it shows.
    const std::shared_ptr<ViewModels::PreysGroupIndexSelectorViewModel>& Model() const { return this->viewModel; }
    // One row per view model of the list, all of one size.
    std::shared_ptr<ZEV::Layouts::Adapter> CreateAdapter() const;

    // The window as the local mode authors it: a column layout that makes every row, the inactive row
    // template and the ok button.
    static Engine::Ref<Engine::SceneObject> CreateTemplate();

    ENGINE_DECLARE_FIELDS(PreysGroupIndexSelectorView)

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
