/*
 * Reads a fixed amount: ends 5 and 5 give 5 silently, while 2 and 7 log a warning and give 2.
 */
#include "game/context/MinMaxModel.h"

#include <string>

#include "engine/base/Debug.h"

namespace Tarsk::Code::Utils {

int MinMaxModel::Value() const {
    if (min != max) {
        std::string line = "Trying to get value of Min-Max where min is not equal to max (min=";
        line += std::to_string(min);
        line += ", max=";
        line += std::to_string(max);
        Engine::Debug::LogWarning(line);
    }
    return min;
}

} // namespace Tarsk::Code::Utils
