#include "game/ui/TarskButtonWrapper.h"

// The stored fields of TarskButtonWrapper's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::TarskButtonWrapper, ViewWrapper<TarskButton>)
