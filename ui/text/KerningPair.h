#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace ZEV::Common {

// A pair of glyph indices of a kerning table (left, then right).
struct KerningPair {
    std::int32_t leftGlyph = 0;
    std::int32_t rightGlyph = 0;

    KerningPair() = default;
    KerningPair(std::int32_t left, std::int32_t right) : leftGlyph(left), rightGlyph(right) {}

    // left x 31 + right + 961, wrapping in 32 bits.
    std::int32_t GetHashCode() const {
        auto hash =
            static_cast<std::uint32_t>(leftGlyph) * 31u + static_cast<std::uint32_t>(rightGlyph) + 961u;
        return static_cast<std::int32_t>(hash);
    }

    friend bool operator==(const KerningPair&, const KerningPair&) = default;
};

} // namespace ZEV::Common

template <> struct std::hash<ZEV::Common::KerningPair> {
    std::size_t operator()(const ZEV::Common::KerningPair& pair) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(pair.GetHashCode()));
    }
};
