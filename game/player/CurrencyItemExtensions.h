#pragma once
#include <vector>

#include "messages/MessagesFwd.h"

namespace Tarsk::Utils {

// Reading wire currency lists.
class CurrencyItemExtensions {
public:
    using Items = google::protobuf::RepeatedPtrField<::CurrencyItem>;

    // The amount of the first entry of the kind; 0 without one, and a negative amount reads as 0.
    static int GetFirstCurrencyAmount(const Items& items, ::Currency currency);
    // The entries of the kind, in order.
    static std::vector<::CurrencyItem> GetCurrencyItems(const Items& items, ::Currency currency);
};

} // namespace Tarsk::Utils
