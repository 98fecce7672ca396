/*
 * Defines closed intervals for ints, floats and 64-bit dates, with a membership test on each and
 * the key bindings that let content hold them. The ends are not sorted or checked: with min 5 and
 * max 3 no value passes, since none is both at least 5 and at most 3. A default range holds just
 * 0.
 */
#pragma once
// Closed ranges of content: both ends are inside.
#include <cstdint>

#include "game/content/ContentRecordFields.h"

namespace Tarsk::Content::Model {

// max is declared first, so Range{10, 1} means 1 to 10, while Range{1, 10} contains nothing.
struct Range {
    int max = 0;
    int min = 0;
    bool IsInRange(int value) const { return min <= value && value <= max; }
};

struct FloatRange {
    float max = 0;
    float min = 0;
    // A NaN value is outside, as both comparisons with it are false.
    bool IsInRange(float value) const { return min <= value && value <= max; }
};

// Here the lower end comes first, unlike in the two types above, which matters for brace
// initialisation.
struct DateRange {
    std::int64_t start = 0;
    std::int64_t end = 0;
    bool isInRange(std::int64_t value) const { return start <= value && value <= end; }
};

} // namespace Tarsk::Content::Model

namespace Tarsk::Utils {
template <> struct ContentFields<Content::Model::Range> {
    static constexpr std::string_view name = "Range";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Range::max>(t, "max");
        Member<&Content::Model::Range::min>(t, "min");
    }
};
template <> struct ContentFields<Content::Model::FloatRange> {
    static constexpr std::string_view name = "FloatRange";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::FloatRange::max>(t, "max");
        Member<&Content::Model::FloatRange::min>(t, "min");
    }
};
template <> struct ContentFields<Content::Model::DateRange> {
    static constexpr std::string_view name = "DateRange";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::DateRange::start>(t, "start");
        Member<&Content::Model::DateRange::end>(t, "end");
    }
};
} // namespace Tarsk::Utils
