#pragma once
// Third-order spherical harmonics: 9 coefficients for each of the red, green and blue channels,
// indexed [channel, coefficient]. Stored as a JSON array of the 27 floats, channel by channel.
#include <array>

#include "engine/scene/Fields.h"

namespace Engine {

class SphericalHarmonics {
public:
    static constexpr int kChannels = 3;
    static constexpr int kCoefficients = 9;

    // Out-of-range indices are ArgumentOutOfRangeException.
    float operator()(int channel, int coefficient) const { return values_[Index(channel, coefficient)]; }
    float& operator()(int channel, int coefficient) { return values_[Index(channel, coefficient)]; }
    void Clear() { values_.fill(0); }

    const std::array<float, kChannels * kCoefficients>& values() const { return values_; }
    std::array<float, kChannels * kCoefficients>& values() { return values_; }

    friend bool operator==(const SphericalHarmonics&, const SphericalHarmonics&) = default;

private:
    static std::size_t Index(int channel, int coefficient);
    std::array<float, kChannels * kCoefficients> values_{};
};

template <> struct FieldTraits<SphericalHarmonics> : PlainFieldCopy<SphericalHarmonics> {
    static constexpr FieldKind kind = FieldKind::Other;
    static Json ToJson(const SphericalHarmonics& v);
    static void FromJson(SphericalHarmonics& v, const Json& j, std::string_view path);
};

} // namespace Engine
