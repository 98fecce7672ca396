/*
 * Names the TarskButton case of ViewWrapper as a concrete class with declared fields.
 */
#pragma once
#include "game/ui/TarskButton.h"
#include "game/ui/ViewWrapper.h"

namespace Tarsk::Views {

class TarskButtonWrapper : public ViewWrapper<TarskButton> {
public:
    TarskButtonWrapper() = default;
    ENGINE_DECLARE_FIELDS(TarskButtonWrapper)
};

} // namespace Tarsk::Views
