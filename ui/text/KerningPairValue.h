#pragma once
#include <cstdint>

namespace ZEV::Common {

// The kerning of a pair in font units: how much the first glyph's advance and the second glyph's
// advance change. The default (both 0) is no adjustment.
struct KerningPairValue {
    std::int32_t xAdvance1 = 0;
    std::int32_t xAdvance2 = 0;

    // Font units to the scaled advances the kerned text works with.
    static float scale;

    KerningPairValue() = default;
    KerningPairValue(std::int32_t xAdvance1, std::int32_t xAdvance2)
        : xAdvance1(xAdvance1), xAdvance2(xAdvance2) {}

    float XAdvance1() const { return scale * static_cast<float>(xAdvance1); }
    float XAdvance2() const { return scale * static_cast<float>(xAdvance2); }
    // Store the value truncated toward zero, unscaled.
    void SetXAdvance1(float value) { xAdvance1 = Truncate(value); }
    void SetXAdvance2(float value) { xAdvance2 = Truncate(value); }

    friend bool operator==(const KerningPairValue&, const KerningPairValue&) = default;

private:
    // Toward zero; values beyond the 32-bit range are held at its ends and NaN is 0, so no float
    // makes the conversion undefined.
    static std::int32_t Truncate(float value);
};

} // namespace ZEV::Common
