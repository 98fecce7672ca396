#pragma once
// The parameter kinds of the game's state switch: the defaults, then the text of a text label, the
// text of a lockit target and the interactable flag of a TarskButton.
#include <vector>

#include "game/ui/TarskButtonInteractableParameter.h"
#include "mvvm/stateswitch/DefaultParameterLibrary.h"
#include "ui/connector/LockitTargetParameter.h"
#include "ui/connector/TextMeshProTextParameter.h"

namespace Tarsk::Views::StateSwitch {

class TarskParameterLibrary : public ZEV::StateSwitch::DefaultParameterLibrary {
public:
    TarskParameterLibrary();
    ~TarskParameterLibrary() override;
    TarskParameterLibrary(const TarskParameterLibrary&);
    TarskParameterLibrary& operator=(const TarskParameterLibrary&);

    std::vector<ZEV::LibraryConnector::TextMeshProTextParameter> textLabelTexts;
    std::vector<ZEV::LibraryConnector::LockitTargetParameter> lockitTargets;
    std::vector<TarskButtonInteractableParameter> tarskButtonInteractable;

    ENGINE_DECLARE_FIELDS(TarskParameterLibrary)

protected:
    void RegisterParameterTypes() override;
};

} // namespace Tarsk::Views::StateSwitch
