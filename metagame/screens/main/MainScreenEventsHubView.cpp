#include "metagame/screens/main/MainScreenEventsHubView.h"

// The stored fields of MainScreenEventsHubView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MainScreenEventsHubView, Engine::UIBehaviour, button, ctaCounterText,
                             eventPositionText, mainEventIcon, mainEventProgressBar, mainEventProgressText,
                             mainEventTimeText, mainEventLabel, notificationText, availableInText, progressStateSwitch,
                             notificationStateSwitch, mainStateSwitch, lockedStateSwitch)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MainscreenEventsHubViewWrapper, ViewWrapper<MainScreenEventsHubView>)
