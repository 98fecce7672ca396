#pragma once
// The project's navigation areas: "Walkable" 0, "Not Walkable" 1, "Jump" 2.
#include <string_view>

namespace Engine {

class NavigationAreas {
public:
    // Every area (an area mask with all bits set).
    static constexpr int AllAreas = -1;
    // The area's index, -1 for a name the project does not define.
    static int GetAreaFromName(std::string_view name) {
        if (name == "Walkable") return 0;
        if (name == "Not Walkable") return 1;
        if (name == "Jump") return 2;
        return -1;
    }
};

} // namespace Engine
