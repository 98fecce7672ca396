#include "game/ui/MainscreenHuntView.h"

// The stored fields of MainscreenHuntView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MainscreenHuntView, Engine::UIBehaviour, button, buttonText)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MainscreenHuntViewWrapper, ViewWrapper<MainscreenHuntView>)
