#include "mvvm/stateswitch/Parameter.h"

#include <charconv>

namespace ZEV::StateSwitch::detail {

std::optional<int> ParseDecimal(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

} // namespace ZEV::StateSwitch::detail
