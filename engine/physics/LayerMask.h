#pragma once
// The project's physics layers: 32 slots, some named. A layer mask has bit n set for layer n.
// The table is the project's, kept here as the one place it is defined:
//   0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI", 8 "Weapon", 9 "Prey",
//   10 "PreyProjectile", 11 "Environment", 12 "Weakpoint", 13 "IgnoreBullets", 14 "Explosion",
//   15 "Barricade".
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value_(mask) {} // implicit, as masks are passed as ints
    constexpr operator int() const { return value_; }
    constexpr int value() const { return value_; }

    // The layer's index, -1 for a name the project does not define.
    static int NameToLayer(std::string_view name);
    // The layer's name, empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; undefined names add nothing.
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask(std::initializer_list<std::string_view>{std::string_view(names)...});
    }
    static int GetMask(std::initializer_list<std::string_view> names);

private:
    int value_ = 0;
};

} // namespace Engine
