#pragma once
// The physics layers: 32 slots, some named. A layer mask has bit n set for layer n.
// The engine names 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI"; the
// project's names come from the asset "settings/Layers" ({"layers": [{"index": 8, "name": "Weapon"},
// ...]}), read under the current assets root at the first look-up and again after a test reset. A
// missing file adds no names; an unreadable file or an entry that is out of range, unnamed, or takes a
// slot or name already in use is logged as an error and adds nothing.
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    static constexpr const char* SettingsPath = "settings/Layers";

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value_(mask) {} // implicit, as masks are passed as ints
    constexpr operator int() const { return value_; }
    constexpr int value() const { return value_; }

    // The layer's index, -1 for a name the project does not define.
    static int NameToLayer(std::string_view name);
    // The layer's name, empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; undefined names add nothing.
    template <class... Names> static int GetMask(const Names&... names) {
        return GetMask(std::initializer_list<std::string_view>{std::string_view(names)...});
    }
    static int GetMask(std::initializer_list<std::string_view> names);

private:
    int value_ = 0;
};

} // namespace Engine
