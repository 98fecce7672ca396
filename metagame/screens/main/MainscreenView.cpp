#include "metagame/screens/main/MainscreenView.h"

// The stored fields of MainscreenView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MainscreenView, TarskWindow<ViewModels::MainscreenViewModel>,
                             lurePanelWrapper, buffPanelWrapper, huntViewWrapper, weaponViewWrapper, shopViewWrapper,
                             weaponsVisibleSwitch, eventsHubViewWrapper, rankViewWrapper)
