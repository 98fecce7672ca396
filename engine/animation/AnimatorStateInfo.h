#pragma once
// What an animator layer is playing. A default-constructed info (no controller) is all zeros.
#include <string_view>

namespace Engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    // Of "Layer name.State name".
    int fullPathHash = 0;
    // Seconds played ÷ length: the whole part counts loops.
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    float speed = 0;

    // The state's name or its "Layer.State" path.
    bool IsName(std::string_view name) const;
};

} // namespace Engine
