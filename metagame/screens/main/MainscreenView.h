/*
 * Connects the main screen's view model to its panels: CreateBindings takes the view out of each
 * holder and binds it to the matching child view model. The holders and the switch are
 * dereferenced or passed on without null checks, so the template must have set them before the
 * bindings are made.
 */
#pragma once
// The main screen's window: the holders of its panels (hunt, lure, buffs, weapon, events widget, rank,
// shop) and the weapon panel's visibility switch ("on", "off").
#include "game/ui/MainscreenBuffView.h"
#include "game/ui/MainscreenHuntView.h"
#include "game/ui/MainscreenLureView.h"
#include "game/ui/MainscreenRankView.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskWindow.h"
#include "metagame/screens/main/MainscreenViewModel.h"
#include "metagame/screens/main/MainScreenEventsHubView.h"
#include "metagame/screens/main/MainscreenShopView.h"
#include "metagame/screens/main/MainscreenWeaponView.h"

namespace Tarsk::Views {

class MainscreenView : public TarskWindow<ViewModels::MainscreenViewModel> {
public:
    ENGINE_DECLARE_FIELDS(MainscreenView)

    // Serialised.
    Engine::Ref<MainscreenLureViewWrapper> lurePanelWrapper;
    // A field added here also has to be named in the ENGINE_DEFINE_DERIVED_FIELDS list, which
    // holds the stored fields.
    Engine::Ref<MainscreenBuffViewWrapper> buffPanelWrapper;
    Engine::Ref<MainscreenHuntViewWrapper> huntViewWrapper;
    Engine::Ref<MainscreenWeaponViewWrapper> weaponViewWrapper;
    Engine::Ref<MainscreenShopViewWrapper> shopViewWrapper;
    Engine::Ref<StateSwitch::TarskStateSwitch> weaponsVisibleSwitch;
    Engine::Ref<MainscreenEventsHubViewWrapper> eventsHubViewWrapper;
    Engine::Ref<Code::States::Mainscreen::MainscreenRankViewWrapper> rankViewWrapper;

    // The view model it shows.
    const std::shared_ptr<ViewModels::MainscreenViewModel>& Model() const { return this->viewModel; }

protected:
    void CreateBindings() override {
        // The base window's bindings come first, then those of the panels.
        TarskWindow<ViewModels::MainscreenViewModel>::CreateBindings();
        const auto& vm = this->viewModel;
        Bind().Setupable(huntViewWrapper->View(), vm->HuntViewModel());
        // The lure and the weapon are observables, so their views can follow a change of
        // equipment; the hunt, buffs, events, rank and shop models are plain pointers.
        Bind().Setupable(lurePanelWrapper->View(), vm->SelectedLure());
        Bind().Setupable(buffPanelWrapper->View(), vm->BuffsViewModel());
        Bind().Setupable(weaponViewWrapper->View(), vm->Weapon());
        Bind().StateSwitch(weaponsVisibleSwitch, vm->WeaponsVisible());
        Bind().Setupable(eventsHubViewWrapper->View(), vm->EventsHubModel());
        Bind().Setupable(rankViewWrapper->View(), vm->RankViewModel());
        Bind().Setupable(shopViewWrapper->View(), vm->ShopViewModel());
    }
};

} // namespace Tarsk::Views
