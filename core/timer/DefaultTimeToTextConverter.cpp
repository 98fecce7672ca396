/*
 * Turns a number of seconds into text by finding the largest period that fits, then counting the
 * next smaller one in what remains. The period index ties the two methods together: it selects the
 * length in PERIODS_IN_ORDER and the symbol in GetPeriodSymbol, so both must keep the same order.
 */
#include "core/timer/DefaultTimeToTextConverter.h"

#include <cstdint>

#include "engine/base/Exceptions.h"
#include "engine/math/Mathf.h"

namespace ZEV::Timer {

namespace {
// The 32-bit product wraps around (where plain int arithmetic would overflow undefined).
std::int32_t WrappingProduct(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(a) * b));
}
} // namespace

DefaultTimeToTextConverter::DefaultTimeToTextConverter(std::shared_ptr<ITranslationSource> translationSource)
    : translationSource(std::move(translationSource)) {}

std::string DefaultTimeToTextConverter::Convert(float time) {
    if (time < 0) return "-" + Convert(-time);
    if (time > 0 && time < 1) return "1" + GetPeriodSymbol(5);
    // Written as a negation so that NaN, which fails every comparison, ends here along with zero.
    if (!(time >= 1)) return "0" + GetPeriodSymbol(5);

    // The loop needs no bound: time is at least 1 here and the last period is 1.
    int i = 0;
    while (time < static_cast<float>(PERIODS_IN_ORDER[i])) ++i;
    const std::int32_t a = Engine::Mathf::FloorToInt(time / static_cast<float>(PERIODS_IN_ORDER[i]));
    // Seconds have no smaller unit, so index i + 1 stays within the array. For 3720, i is 3 and a
    // is 1; the remaining 120 gives b = 2, hence hours and minutes. For 3605, b is 0 and the 5
    // seconds are dropped.
    if (i < 5) {
        const float r = static_cast<float>(WrappingProduct(PERIODS_IN_ORDER[i], a));
        const std::int32_t b = Engine::Mathf::FloorToInt((time - r) / static_cast<float>(PERIODS_IN_ORDER[i + 1]));
        if (b != 0) return std::to_string(a) + GetPeriodSymbol(i) + " " + std::to_string(b) + GetPeriodSymbol(i + 1);
    }
    return std::to_string(a) + GetPeriodSymbol(i);
}

std::string DefaultTimeToTextConverter::GetPeriodSymbol(int period) const {
    switch (period) {
    case 0: return translationSource->Year();
    case 1: return translationSource->Month();
    case 2: return translationSource->Day();
    case 3: return translationSource->Hour();
    case 4: return translationSource->Minute();
    case 5: return translationSource->Second();
    default: throw Engine::ArgumentException("Wrong period: " + std::to_string(period));
    }
}

} // namespace ZEV::Timer
