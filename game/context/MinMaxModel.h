#pragma once
// An integer amount that is fixed (both ends equal) or a range.
#include "game/content/Range.h"

namespace Tarsk::Code::Utils {

class MinMaxModel {
public:
    explicit MinMaxModel(int value) : min(value), max(value) {}
    // Stored as given, without an ordering check.
    MinMaxModel(int min, int max) : min(min), max(max) {}
    explicit MinMaxModel(const Content::Model::Range& range) : min(range.min), max(range.max) {}

    int Min() const { return min; }
    int Max() const { return max; }
    // Min; a range also logs a warning, since only a fixed amount has one value.
    int Value() const;

    friend bool operator==(const MinMaxModel&, const MinMaxModel&) = default;

private:
    int min;
    int max;
};

} // namespace Tarsk::Code::Utils
