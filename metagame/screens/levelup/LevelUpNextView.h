#pragma once
// The level-up window's preview: the next location's unlock level and name, and one icon view per
// unlockable, made from the element template when the placed views run out.
#include <memory>
#include <vector>

#include "engine/ui/TextLabel.h"
#include "game/ui/TarskViewElement.h"
#include "metagame/screens/levelup/LevelUpNextViewModel.h"
#include "metagame/screens/levelup/LevelUpUnlockableView.h"

namespace Tarsk::Views {

class LevelUpNextView : public ViewModels::TarskViewElement<ViewModels::LevelUpNextViewModel> {
public:
    LevelUpNextView() = default;

    ENGINE_DECLARE_FIELDS(LevelUpNextView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> levelText;
    Engine::Ref<Engine::TextLabel> locationText;
    std::vector<Engine::Ref<LevelUpUnlockableView>> unlockableViews;
    Engine::Ref<LevelUpUnlockableView> unlockableTemplate;

protected:
    void CreateBindings() override {
        TarskViewElement::CreateBindings();
        const auto& vm = this->viewModel;
        Bind().Text(levelText, vm->Level());
        Bind().Text(locationText, vm->Location());
        Bind().ViewList(std::make_shared<std::vector<Engine::Ref<LevelUpUnlockableView>>>(unlockableViews),
                        vm->UnlockableViewModels(), unlockableTemplate);
    }
};

} // namespace Tarsk::Views
