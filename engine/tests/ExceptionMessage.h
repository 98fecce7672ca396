#pragma once
// The text of the exception of type E a call throws, or "(no exception)".
#include <string>

namespace Engine::Testing {

template <typename E> std::string MessageOf(auto&& call) {
    try {
        call();
    } catch (const E& e) {
        return e.what();
    }
    return "(no exception)";
}

} // namespace Engine::Testing
