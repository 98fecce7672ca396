#pragma once
// A snapshot of a list for a pass that may change the list while it walks it, in a buffer kept
// between passes so a pass allocates nothing once warm. The buffer is taken for the snapshot's life,
// so a pass started from inside another gets a buffer of its own; it is given back (emptied) when the
// snapshot ends, also when the pass throws.
#include <iterator>
#include <vector>

namespace Engine::detail {

template <class T>
class SnapshotBuffer {
public:
    // Empty, for the caller to fill.
    explicit SnapshotBuffer(std::vector<T>& spare) : spare_(spare) {
        items.swap(spare_);
        items.clear();
    }
    template <class Range>
    SnapshotBuffer(std::vector<T>& spare, const Range& source) : SnapshotBuffer(spare) {
        items.assign(std::begin(source), std::end(source));
    }
    ~SnapshotBuffer() {
        items.clear();
        spare_.swap(items);
    }
    SnapshotBuffer(const SnapshotBuffer&) = delete;
    SnapshotBuffer& operator=(const SnapshotBuffer&) = delete;

    std::vector<T> items;

private:
    std::vector<T>& spare_;
};

} // namespace Engine::detail
