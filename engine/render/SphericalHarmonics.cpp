/*
 * Maps channel and coefficient pairs onto one flat array, and converts that array to and from JSON
 * in the same order.
 */
#include "engine/render/SphericalHarmonics.h"

#include "engine/base/Exceptions.h"

namespace Engine {

std::size_t SphericalHarmonics::Index(int channel, int coefficient) {
    if (channel < 0 || channel >= kChannels || coefficient < 0 || coefficient >= kCoefficients)
        throw ArgumentOutOfRangeException("Invalid index " + std::to_string(channel) + ", " +
                                          std::to_string(coefficient));
    // Channel by channel: channel 2, coefficient 8 gives 2 * 9 + 8 = 26, the last of the 27
    // values.
    return static_cast<std::size_t>(channel * kCoefficients + coefficient);
}

Json FieldTraits<SphericalHarmonics>::ToJson(const SphericalHarmonics& v) {
    Json a = Json::array();
    for (float f : v.values())
        a.push_back(detail::FloatToJson(f));
    return a;
}

void FieldTraits<SphericalHarmonics>::FromJson(SphericalHarmonics& v, const Json& j, std::string_view path) {
    if (!j.is_array() || j.size() != v.values().size()) detail::ThrowJsonType(path, "an array of 27 numbers");
    // Filled aside and assigned only at the end, so a bad element throws with v unchanged.
    SphericalHarmonics read;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) detail::ThrowJsonType(detail::IndexPath(path, i), "a number");
        read.values()[i] = static_cast<float>(j[i].get<double>());
    }
    v = read;
}

} // namespace Engine
