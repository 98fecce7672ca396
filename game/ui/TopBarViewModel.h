#pragma once
// The strip at the top of the metagame windows: the player's currencies, level, name, avatar and level
// progress, followed while the view model is on. A tap on the avatar area opens the profile; a tap on
// either currency asks for the shop's currencies page.
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/content/ContentEnums.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

class TopBarViewModel : public TarskViewModel {
public:
    template <class T>
    using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using Currency = Content::Model::Enums::Currency;

    // Takes the lockit system and the player model from the context; NullReferenceException when the
    // context has no player system or it has no player yet.
    TopBarViewModel(std::shared_ptr<IContext> context, bool currencyButtonsEnabled);

    const Observable<std::string>& SoftCurrency() const { return softCurrency; }
    const Observable<std::string>& HardCurrency() const { return hardCurrency; }
    // The "level" text, a blank and the level.
    const Observable<std::string>& PlayerLevel() const { return playerLevel; }
    const Observable<std::string>& PlayerName() const { return playerName; }
    const Observable<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>& Avatar() const { return avatar; }
    const Observable<float>& PlayerLevelProgress() const { return playerLevelProgress; }
    const Observable<bool>& CurrencyButtonsEnabled() const { return currencyButtonsEnabled; }
    // The player system's OpenProfile; the argument is ignored.
    const std::shared_ptr<ZEV::Base::ICommand<>>& OpenPlayerProfileCommand() const { return openPlayerProfileCommand; }
    // Fired with a Currency (SC or HC): OpenShopSignal with CURRENCIES, whichever was tapped.
    const std::shared_ptr<ZEV::Base::ICommand<Currency>>& CurrencyButtonClicked() const { return currencyButtonClicked; }

private:
    Observable<std::string> softCurrency;
    Observable<std::string> hardCurrency;
    Observable<std::string> playerLevel;
    Observable<std::string> playerName;
    Observable<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>> avatar;
    Observable<float> playerLevelProgress;
    Observable<bool> currencyButtonsEnabled;
    std::shared_ptr<ZEV::Base::ICommand<>> openPlayerProfileCommand;
    std::shared_ptr<ZEV::Base::ICommand<Currency>> currencyButtonClicked;
};

} // namespace Tarsk::ViewModels
