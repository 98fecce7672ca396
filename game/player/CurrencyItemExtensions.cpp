/*
 * Picks the entries of one currency kind out of a wire list, either as an amount or as copies.
 */
#include "game/player/CurrencyItemExtensions.h"

#include "messages/messages.pb.h"

#include <algorithm>

namespace Tarsk::Utils {

// The first match decides: with amounts -3 and 10 of the kind, the result is 0, not 10.
int CurrencyItemExtensions::GetFirstCurrencyAmount(const Items& items, ::Currency currency) {
    for (const auto& item : items)
        if (item.currency() == currency) return std::max(item.amount(), 0);
    return 0;
}

std::vector<::CurrencyItem> CurrencyItemExtensions::GetCurrencyItems(const Items& items,
                                                                     ::Currency currency) {
    std::vector<::CurrencyItem> found;
    for (const auto& item : items)
        if (item.currency() == currency) found.push_back(item);
    return found;
}

} // namespace Tarsk::Utils
