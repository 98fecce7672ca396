/*
 * Extends the default state switch parameters with three kinds, each stored in its own vector and
 * registered under a field name and a label. A further kind needs a vector in the class, a
 * registration here and an entry in the field list at the end.
 */
#include "game/ui/TarskParameterLibrary.h"

#include <memory>

namespace Tarsk::Views::StateSwitch {

TarskParameterLibrary::TarskParameterLibrary() = default;
TarskParameterLibrary::~TarskParameterLibrary() = default;
TarskParameterLibrary::TarskParameterLibrary(const TarskParameterLibrary&) = default;
TarskParameterLibrary& TarskParameterLibrary::operator=(const TarskParameterLibrary&) = default;


void TarskParameterLibrary::RegisterParameterTypes() {
    // The base call registers the default kinds ahead of these.
    DefaultParameterLibrary::RegisterParameterTypes();
    using ZEV::StateSwitch::ParameterList;
    // The second argument repeats the vector's member name, the same one the field list uses; a
    // renamed vector has to be changed in each of these places.
    RegisterParameterList(std::make_unique<ParameterList<ZEV::LibraryConnector::TextMeshProTextParameter>>(
        textLabelTexts, "textLabelTexts", "Text label"));
    RegisterParameterList(std::make_unique<ParameterList<ZEV::LibraryConnector::LockitTargetParameter>>(
        lockitTargets, "lockitTargets", "Lockit"));
    RegisterParameterList(std::make_unique<ParameterList<TarskButtonInteractableParameter>>(
        tarskButtonInteractable, "tarskButtonInteractable", "Tarsk button interactable"));
}

} // namespace Tarsk::Views::StateSwitch

// The stored fields of TarskParameterLibrary's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::StateSwitch::TarskParameterLibrary,
                             ZEV::StateSwitch::DefaultParameterLibrary, textLabelTexts, lockitTargets,
                             tarskButtonInteractable)
