/*
 * Registers the local mode's windows and its summary intent on top of the base conductor's, and
 * records each window's type and address in registration order. The base runs first in both steps,
 * so its entries come before the local ones.
 */
#include "localgame/context/LocalGameTarskConductor.h"

#include "engine/assets/Assets.h"
#include "game/input/InputSwitchView.h"
#include "game/ui/TooltipView.h"
#include "localgame/screens/DebugChangeWeaponView.h"
#include "localgame/screens/LocalLoadingView.h"
#include "localgame/screens/LocalMainscreenView.h"
#include "localgame/screens/LocalMinigameSummaryViewModel.h"
#include "localgame/screens/LocalSettingsView.h"
#include "localgame/screens/PreysGroupIndexSelectorView.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/MinigameSummaryView.h"
#include "minigame/flow/MinigameWindow.h"

namespace Tarsk {

namespace {
// Must give the same string as the helper of the same name in LocalGameAssets.cpp, or a window
// would be registered at an address that has no template.
std::string Address(const char* name) {
    std::string address = name;
    address += Engine::Assets::templateExtension;
    return address;
}
} // namespace

LocalGameTarskConductor::LocalGameTarskConductor(std::shared_ptr<IContext> context, Engine::Ref<Engine::Transform> parent)
    : BaseTarskConductor(std::move(context), std::move(parent)) {}

// Registers first and records second, so a registration that throws leaves no entry behind. The
// address is moved into the list last, after its final use.
template <class TWindow> void LocalGameTarskConductor::Register(const char* name) {
    std::string address = Address(name);
    RegisterWindow<TWindow>(address);
    registrations.push_back({Engine::Type::Of<TWindow>(), std::move(address)});
}

void LocalGameTarskConductor::RegisterWindows() {
    // The base cannot reach the private list, so its two windows are entered by hand below. They
    // skip Register, which would register them a second time. A change to the base's windows needs
    // the same change here.
    BaseTarskConductor::RegisterWindows();
    // What the base registered, in its order.
    registrations.push_back({Engine::Type::Of<Views::MinigameSummaryView>(), Address("MinigameSummaryView")});
    registrations.push_back({Engine::Type::Of<Project::Code::States::MinigameWindow>(), Address("MinigameWindow")});
    Register<Views::LocalLoadingView>("LoadingView");
    Register<Views::InputSwitchView>("InputSwitch");
    Register<Views::LocalMainscreenView>("MainscreenViewLocal");
    Register<Views::PreysGroupIndexSelectorView>("ZombieGroupSizeSelector");
    Register<Views::DebugChangeWeaponView>("DebugChangeWeapon");
    Register<Views::LocalSettingsView>("SettingsViewLocal");
    Register<Views::TooltipView>("BasicTooltipView");
    Register<Views::TooltipAndIconView>("TooltipAndIconView");
}

void LocalGameTarskConductor::RegisterIntents() {
    BaseTarskConductor::RegisterIntents();
    // The handler captures a weak pointer so that the stored intent does not add another owner of
    // the context.
    std::weak_ptr<IContext> weak = Context;
    RegisterIntent<std::shared_ptr<Model::MinigameModel>, Views::MinigameSummaryView,
                   std::shared_ptr<ViewModels::MinigameSummaryViewModel>>(
        "summary", [weak](const std::shared_ptr<Model::MinigameModel>& model) {
            // Held as the base view model type because that is the type the intent is declared
            // with; the context is locked when the intent runs, not when it is registered.
            std::shared_ptr<ViewModels::MinigameSummaryViewModel> summary =
                std::make_shared<ViewModels::LocalMinigameSummaryViewModel>(weak.lock(), model);
            return summary;
        });
}

} // namespace Tarsk
