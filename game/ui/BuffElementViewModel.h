#pragma once
// One buff of the main screen's buff bar: its amount, icon and state ("outofstock" at amount 0, else
// "active" or "inactive" by the equipped flag), a tap that toggles it (or opens the shop's power-ups
// when none are left) and a long press that explains it in a tooltip.
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/audio/IAudioFacade.h"
#include "game/player/IBuffModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

class BuffElementViewModel : public TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using BuffModel = std::shared_ptr<Systems::IBuffModel>;

    static constexpr const char* OUT_OF_STOCK = "outofstock";
    static constexpr const char* ACTIVE = "active";
    static constexpr const char* INACTIVE = "inactive";
    static constexpr const char* TOOLTIP = "_tooltip";

    // ArgumentNullException for no buff model.
    BuffElementViewModel(std::shared_ptr<IContext> context, BuffModel buffModel);

    const Observable<std::string>& Amount() const { return amount; }
    const Observable<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>& Icon() const { return icon; }
    // Fired with a buff model (none: the element's own).
    const std::shared_ptr<ZEV::Base::ICommand<>>& Clicked() const { return clicked; }
    const std::shared_ptr<ZEV::Base::ICommand<>>& TooltipCommand() const { return tooltipCommand; }
    const Observable<std::string>& State() const { return state; }
    const BuffModel& Model() const { return model; }

    static std::string GetState(bool isEquipped, int amount);
    // The buff's name in ASCII lower case followed by TOOLTIP ("clone_tooltip").
    static std::string GetTooltipId(const Systems::IBuffModel& buffModel);

private:
    void OnClicked(const BuffModel& buff);
    void Toggle(const BuffModel& buff);

    Observable<std::string> amount;
    Observable<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>> icon;
    std::shared_ptr<ZEV::Base::ICommand<>> clicked;
    std::shared_ptr<ZEV::Base::ICommand<>> tooltipCommand;
    Observable<std::string> state;
    BuffModel model;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
};

} // namespace Tarsk::ViewModels
