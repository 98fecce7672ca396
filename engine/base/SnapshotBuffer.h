#pragma once
// A snapshot of a list for a pass that may change the list while it walks it, in a buffer kept
// between passes so a pass allocates nothing once warm. The buffer is taken for the snapshot's life,
// so a pass started from inside another gets a buffer of its own; it is given back (emptied) when the
// snapshot ends, also when the pass throws. A walk that nests snapshots (recursion) takes them from a
// SnapshotPool instead.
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

// Kept buffers for snapshots that nest, as in a recursive walk: each snapshot takes a buffer of the
// pool (a new one when all are taken) and gives it back, emptied, when it ends.
template <class T>
class SnapshotPool {
public:
    std::vector<T> Take() {
        if (spares_.empty()) return {};
        std::vector<T> buffer = std::move(spares_.back());
        spares_.pop_back();
        return buffer;
    }
    void Give(std::vector<T>&& buffer) {
        buffer.clear();
        spares_.push_back(std::move(buffer));
    }

private:
    std::vector<std::vector<T>> spares_;
};

template <class T>
class PooledSnapshot {
public:
    // Empty, for the caller to fill.
    explicit PooledSnapshot(SnapshotPool<T>& pool) : items(pool.Take()), pool_(pool) {}
    template <class Range>
    PooledSnapshot(SnapshotPool<T>& pool, const Range& source) : PooledSnapshot(pool) {
        items.assign(std::begin(source), std::end(source));
    }
    ~PooledSnapshot() { pool_.Give(std::move(items)); }
    PooledSnapshot(const PooledSnapshot&) = delete;
    PooledSnapshot& operator=(const PooledSnapshot&) = delete;

    std::vector<T> items;

private:
    SnapshotPool<T>& pool_;
};

} // namespace Engine::detail
