/*
 * Tests a price against the player's balances and, on payment, books its entries as negative
 * additions on the player system. The two steps are independent: Pay does not test affordability,
 * so a caller that needs the test must run CheckPrice first. A refused check starts the overlay
 * window and answers at once.
 */
#include "game/rewards/PriceSystem.h"

#include <string>

#include "engine/base/Exceptions.h"
#include "game/player/PriceExtension.h"
#include "game/rewards/PriceNotAffordableView.h"
#include "game/ui/IWindowSystem.h"

namespace Tarsk {

namespace {
using PriceCurrency = SinglePriceModel::PriceCurrency;

// An enum class can hold a number outside its enumerators, hence the false at the end. A new
// currency belongs both here and in Pay's second switch; missing there, it would pass the check
// and take nothing.
bool Known(PriceCurrency currency) {
    switch (currency) {
    case PriceCurrency::SC:
    case PriceCurrency::HC:
    case PriceCurrency::IN_APP:
    case PriceCurrency::PREY_TOKEN:
    case PriceCurrency::WEAPON_TOKEN: return true;
    }
    return false;
}
} // namespace

void PriceSystem::Pay(const PriceModel& price) {
    if (!playerSystem) throw Engine::NullReferenceException("PriceSystem: there is no player system");
    for (const SinglePriceModel& item : price.PriceItems()) {
        if (Known(item.Currency())) continue;
        std::string message = "Specified argument was out of the range of valid values. (Parameter 'currency')";
        message += "\nActual value was ";
        message += std::to_string(static_cast<int>(item.Currency()));
        message += ".";
        throw Engine::ArgumentOutOfRangeException(message);
    }
    // Starts only after the whole price passed the check, so an unknown third entry cannot leave
    // the first two paid. An entry of 50 SC becomes AddSoftCurrency(-50).
    for (const SinglePriceModel& item : price.PriceItems()) {
        switch (item.Currency()) {
        case PriceCurrency::SC: playerSystem->AddSoftCurrency(-item.Amount()); break;
        case PriceCurrency::HC: playerSystem->AddHardCurrency(-item.Amount()); break;
        case PriceCurrency::IN_APP: break;
        case PriceCurrency::PREY_TOKEN: playerSystem->AddPreyToken(item.ExternalId(), -item.Amount()); break;
        case PriceCurrency::WEAPON_TOKEN: playerSystem->AddWeaponToken(item.ExternalId(), -item.Amount()); break;
        }
    }
}

bool PriceSystem::CheckPrice(const PriceModel& price) {
    if (!playerSystem) throw Engine::NullReferenceException("PriceSystem: there is no player system");
    if (PriceExtension::IsPriceAffordable(price, playerSystem->Player().get())) return true;
    // The window system is needed only on refusal; an affordable price has already returned.
    std::shared_ptr<IContext> context = Context();
    std::shared_ptr<Systems::IWindowSystem> windows = context ? context->Get<Systems::IWindowSystem>() : nullptr;
    if (!windows) throw Engine::NullReferenceException("PriceSystem: there is no window system");
    windows->OverlayWindow<PriceNotAffordableView>(std::make_shared<PriceNotAffordableViewModel>(context)).Forget();
    return false;
}

} // namespace Tarsk
