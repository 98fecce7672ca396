#include "game/ui/TopBarViewWrapper.h"

// The stored fields of TopBarViewWrapper's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::TopBarViewWrapper, ViewWrapper<TopBarView>)
