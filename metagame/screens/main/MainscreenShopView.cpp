#include "metagame/screens/main/MainscreenShopView.h"

// The stored fields of MainscreenShopView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MainscreenShopView, Engine::UIBehaviour, button)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::MainscreenShopViewWrapper, ViewWrapper<MainscreenShopView>)
