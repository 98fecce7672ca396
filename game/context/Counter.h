#pragma once
// A countdown of completions: each Decrement counts one down; at or below zero the completion
// callbacks run once and are removed. Counting on past zero runs the callbacks added since.
#include <cstdint>

#include "engine/base/Event.h"

namespace Assets::Code {

class Counter {
public:
    explicit Counter(std::int32_t count) : count(count) {}

    std::int32_t Count() const { return count; }
    bool HasFinished() const { return count <= 0; }
    Engine::Event<>& onCompleted() { return completed; }

    void Decrement();
    // Removes the callbacks and sets the count to 0, calling nothing.
    void Clear();

private:
    std::int32_t count;
    Engine::Event<> completed;
};

} // namespace Assets::Code
