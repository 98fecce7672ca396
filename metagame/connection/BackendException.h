#pragma once
// A request the backend did not answer as asked: an error reply, a reply of another type, or a
// client that gave up. Derives from InvalidOperationException, so code catching that still does.
#include <string>

#include "engine/base/Exceptions.h"

namespace Tarsk::Connection {

class BackendException : public Engine::InvalidOperationException {
public:
    explicit BackendException(const std::string& message) : Engine::InvalidOperationException(message) {}
};

} // namespace Tarsk::Connection
