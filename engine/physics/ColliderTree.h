#pragma once
// Engine internals of the physics facet: a bounding-box tree over the registered colliders' world
// boxes (indexed by registration position), built top-down by binned surface-area splits and refitted in place
// when boxes move. Queries visit the items whose boxes meet a box or a ray and allocate nothing once
// warm.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace Engine::detail {

class ColliderTree {
public:
    void Build(const std::vector<Bounds>& boxes);
    // Same items, moved boxes: each moved item's new box, then the leaves holding them and their
    // ancestors refitted.
    void SetItemBox(int index, const Vector3& min, const Vector3& max) {
        const auto k = static_cast<std::size_t>(slotOf_[static_cast<std::size_t>(index)]);
        itemMin_[k] = min;
        itemMax_[k] = max;
        StoreLane(itemLane_[k], min, max);
        const int leaf = leafOf_[k];
        if (!dirty_[static_cast<std::size_t>(leaf)]) {
            dirty_[static_cast<std::size_t>(leaf)] = 1;
            dirtyLeaves_.push_back(leaf);
        }
    }
    void Refit();
    // The item at index leaves: its lane is closed and the items after it move down one index (as the
    // registration list does), so the tree serves on without a build. False once more items have left
    // than remain since the build, when a build is worth its cost again.
    bool Remove(int index);

    // visit(index) for every item whose box meets the box from lo to hi.
    template <class Visit>
    void QueryBox(const Vector3& lo, const Vector3& hi, Visit&& visit) const {
        if (nodes_.empty() || !Overlaps(nodes_[0].min, nodes_[0].max, lo, hi)) return;
        // The wide nodes, as rays walk them: all lanes of a node tested at once.
        const Lanes lx = Broadcast(lo.x), ly = Broadcast(lo.y), lz = Broadcast(lo.z);
        const Lanes hx = Broadcast(hi.x), hy = Broadcast(hi.y), hz = Broadcast(hi.z);
        int* stack = rayNodes_.data();
        std::size_t top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const int node = stack[--top];
            const Wide& w = wide_[static_cast<std::size_t>(node)];
            const Links& links = links_[static_cast<std::size_t>(node)];
            unsigned mask = 0;
            for (int h = 0; h < QuadsInUse(links); ++h) {
                const Quad& q = w.quads[h];
                mask |= Bits((q.minX <= hx) & (q.maxX >= lx) & (q.minY <= hy) & (q.maxY >= ly) & (q.minZ <= hz) &
                             (q.maxZ >= lz))
                        << (4 * h);
            }
            mask &= links.lanes;
            if (links.items)
                for (; mask; mask &= mask - 1) visit(items_[static_cast<std::size_t>(links.first + __builtin_ctz(mask))]);
            else
                for (; mask; mask &= mask - 1) stack[top++] = links.first + __builtin_ctz(mask);
        }
    }

    // visit(index) -> the current nearest distance, for every item whose box the ray enters within it.
    // Boxes entered beyond the nearest hit so far are skipped.
    template <class Visit>
    void QueryRay(const Vector3& origin, const Vector3& direction, float maxDistance, Visit&& visit) const {
        QueryRayWide(origin, Vector3(1 / direction.x, 1 / direction.y, 1 / direction.z), maxDistance, visit);
    }

private:
    // The same tree up to sixteen ways wide for rays: each wide node holds the boxes of up to sixteen
    // binary nodes (or of up to eight items) side by side, so one slab test checks them all and a ray
    // meets a fraction of the levels. Sixteen rather than eight takes a level off the walk at a thousand
    // items, where a node entered costs more than the lanes it tests.
    // The boxes are tested four lanes at a time (the vector width every target has), only the quads
    // in use.
    static constexpr int kWidth = 16, kQuads = kWidth / 4, kItemWidth = 8;
    using Lanes = float __attribute__((vector_size(16)));
    using LaneBits = int __attribute__((vector_size(16)));
    struct Quad {
        Lanes minX, minY, minZ, maxX, maxY, maxZ;
    };
    // The boxes fill whole cache lines; what the lanes lead to is kept apart.
    struct alignas(64) Wide {
        Quad quads[kQuads];
    };
    // A wide node's lanes lead to consecutive wide nodes or consecutive item slots from `first` on.
    struct Links {
        int first = 0;
        unsigned lanes = 0;  // a bit for each lane in use, the lowest ones
        bool items = false;  // the lanes hold items, else wide nodes
        bool leaves = false; // the lanes lead only to wide nodes that hold items
    };
    // At least one, for a node whose items have all left.
    static int QuadsInUse(const Links& links) { return (35 - __builtin_clz(links.lanes | 1u)) / 4; }
    static Lanes Broadcast(float v) { return Lanes{v, v, v, v}; }
    // A lane's bit for each lane whose test holds (a test gives all ones or all zeros).
    static unsigned Bits(LaneBits in) {
#if defined(__SSE__)
        return static_cast<unsigned>(__builtin_ia32_movmskps(reinterpret_cast<Lanes>(in)));
#else
        in &= LaneBits{1, 2, 4, 8};
        return static_cast<unsigned>(in[0] | in[1] | in[2] | in[3]);
#endif
    }
    static Lanes Min(Lanes a, Lanes b) { return b < a ? b : a; }
    static Lanes Max(Lanes a, Lanes b) { return a < b ? b : a; }
    // A slab parallel to the ray: no bounds on the distance, and only lanes holding the origin go on.
    static void Unbounded(Lanes min, Lanes max, Lanes origin, Lanes none, Lanes& t1, Lanes& t2, LaneBits& held) {
        t1 = none;
        t2 = -none;
        held &= (min <= origin) & (max >= origin);
    }
    void StoreLane(int lane, const Vector3& min, const Vector3& max) {
        Quad& q = wide_[static_cast<std::size_t>(lane / kWidth)].quads[(lane % kWidth) / 4];
        const int j = lane % 4;
        q.minX[j] = min.x;
        q.minY[j] = min.y;
        q.minZ[j] = min.z;
        q.maxX[j] = max.x;
        q.maxY[j] = max.y;
        q.maxZ[j] = max.z;
    }
    void Collapse(int node, int index);
    // Asks for a wide node's lines ahead of its visit: most pushed nodes are visited, and at a
    // thousand items the wide nodes no longer all stay in the nearest cache.
    void Prefetch(int node) const {
        const char* line = reinterpret_cast<const char*>(&wide_[static_cast<std::size_t>(node)]);
        for (std::size_t at = 0; at < sizeof(Wide); at += 64) __builtin_prefetch(line + at);
    }

    struct RayLanes {
        Lanes ox, oy, oz, ix, iy, iz;
        bool parallel[3];
        bool oblique;
    };
    // The slab test of a wide node's first quads, lane by lane: where the ray enters each box (0 when
    // it starts inside) into tmin, and a bit for each box it enters within the nearest distance so far.
    __attribute__((always_inline)) static unsigned Enter(const Wide& w, int quads, const RayLanes& r, float best, float* tmin) {
        unsigned entered = 0;
        for (int h = 0; h < quads; ++h) {
            const Quad& q = w.quads[h];
            Lanes x1 = (q.minX - r.ox) * r.ix, x2 = (q.maxX - r.ox) * r.ix;
            Lanes y1 = (q.minY - r.oy) * r.iy, y2 = (q.maxY - r.oy) * r.iy;
            Lanes z1 = (q.minZ - r.oz) * r.iz, z2 = (q.maxZ - r.oz) * r.iz;
            LaneBits held = LaneBits{} - 1;
            if (!r.oblique) {
                const Lanes none = Broadcast(-std::numeric_limits<float>::infinity());
                if (r.parallel[0]) Unbounded(q.minX, q.maxX, r.ox, none, x1, x2, held);
                if (r.parallel[1]) Unbounded(q.minY, q.maxY, r.oy, none, y1, y2, held);
                if (r.parallel[2]) Unbounded(q.minZ, q.maxZ, r.oz, none, z1, z2, held);
            }
            const Lanes lo = Max(Max(Max(Broadcast(0), Min(x1, x2)), Min(y1, y2)), Min(z1, z2));
            const Lanes hi = Min(Min(Min(Broadcast(best), Max(x1, x2)), Max(y1, y2)), Max(z1, z2));
            std::memcpy(tmin + 4 * h, &lo, sizeof lo);
            entered |= Bits((lo <= hi) & held) << (4 * h);
        }
        return entered;
    }

    template <class Visit>
    void QueryRayWide(const Vector3& origin, const Vector3& inverse, float maxDistance, Visit& visit) const {
        if (nodes_.empty()) return;
        float best = maxDistance;
        const Lanes ox = Broadcast(origin.x), oy = Broadcast(origin.y), oz = Broadcast(origin.z);
        const Lanes ix = Broadcast(inverse.x), iy = Broadcast(inverse.y), iz = Broadcast(inverse.z);
        // A ray parallel to an axis meets only the boxes whose slab on that axis holds its origin; its
        // slab sets no bounds on the distance.
        const bool parallel[3] = {std::isinf(inverse.x), std::isinf(inverse.y), std::isinf(inverse.z)};
        const bool oblique = !parallel[0] && !parallel[1] && !parallel[2];
        const RayLanes ray{ox, oy, oz, ix, iy, iz, {parallel[0], parallel[1], parallel[2]}, oblique};
        // The stack is two plain arrays held in registers' reach: a pushed entry is read back field by
        // field as it was written (an entry written in parts and read whole would wait for the writes).
        int* stackNodes = rayNodes_.data();
        float* stackEntries = rayEntries_.data();
        std::size_t top = 0;
        stackNodes[top] = 0;
        stackEntries[top++] = 0;
        while (top > 0) {
            --top;
            if (stackEntries[top] > best) continue;
            const int node = stackNodes[top];
            const Links& links = links_[static_cast<std::size_t>(node)];
            // Where the ray enters each lane's box (0 when it starts inside).
            float tmin[kWidth];
            // Which lanes the ray enters, as bits, so only those take a branch. A wide node holds
            // either items only or wide nodes only.
            unsigned mask = Enter(wide_[static_cast<std::size_t>(node)], QuadsInUse(links), ray, best, tmin) & links.lanes;
            if (links.items) {
                // Items are visited in turn, each against the nearest distance as it stands.
                for (; mask; mask &= mask - 1) {
                    const int j = __builtin_ctz(mask);
                    if (tmin[j] <= best) best = visit(items_[static_cast<std::size_t>(links.first + j)]);
                }
                continue;
            }
            // The last two levels walked together: the item nodes entered under a node that leads only
            // to item nodes are tested and visited in place, without a trip through the stack. Nodes
            // that lead to both kinds push them all, as the kind of each lane would be a branch taken
            // at random.
            if (links.leaves) {
                for (; mask; mask &= mask - 1) {
                    const int child = links.first + __builtin_ctz(mask);
                    const Links& leaf = links_[static_cast<std::size_t>(child)];
                    float entries[kWidth];
                    unsigned items = Enter(wide_[static_cast<std::size_t>(child)], QuadsInUse(leaf), ray, best, entries) & leaf.lanes;
                    for (; items; items &= items - 1) {
                        const int j = __builtin_ctz(items);
                        if (entries[j] <= best) best = visit(items_[static_cast<std::size_t>(leaf.first + j)]);
                    }
                }
                continue;
            }
            // The children entered, in lane order. Putting the nearest on top measured dearer than the
            // visits it saves: nearly every ray misses everything, and its entry is still checked against
            // the nearest hit when the child is taken off.
            for (; mask; mask &= mask - 1) {
                const int j = __builtin_ctz(mask);
                stackNodes[top] = links.first + j;
                stackEntries[top] = tmin[j];
                Prefetch(links.first + j);
                ++top;
            }
        }
    }

    struct Node {
        Vector3 min, max;
        int left = -1, right = -1; // children, -1 for a leaf
        int first = 0, count = 0;  // the items below, a leaf's its own
    };
    int BuildNode(int first, int count, int depth, const std::vector<Bounds>& boxes);
    int SahSplit(int first, int count, const Vector3& clo, const Vector3& chi, const std::vector<Bounds>& boxes);
    void TakeItemBoxes(const std::vector<Bounds>& boxes);
    static bool Overlaps(const Vector3& min, const Vector3& max, const Vector3& lo, const Vector3& hi) {
        // Without branches: which side misses is as good as random.
        return (min.x <= hi.x) & (max.x >= lo.x) & (min.y <= hi.y) & (max.y >= lo.y) & (min.z <= hi.z) & (max.z >= lo.z);
    }
    std::vector<Node> nodes_;
    std::vector<int> items_;
    // Each node's parent (-1 for the root), apart from the nodes that queries walk.
    std::vector<int> parents_;
    // Where each item sits in items_, and the leaf holding each slot.
    std::vector<int> slotOf_;
    std::vector<int> leafOf_;
    // The leaves whose items moved since the last refit (room for all of them is made by the build).
    std::vector<int> dirtyLeaves_;
    std::vector<char> dirty_;
    // Items that left since the build (their slots stay, closed).
    std::size_t removed_ = 0;
    // The items' boxes in item order.
    std::vector<Vector3> itemMin_, itemMax_;
    // The wide nodes (the first holds the root's), the lane of each binary node that has one (-1 for
    // the root and for nodes folded into their parent's wide node), and the lane of each item slot;
    // a lane is its wide node's index times the width plus its place.
    std::vector<Wide> wide_;
    std::vector<Links> links_;
    std::vector<int> nodeLane_;
    std::vector<int> itemLane_;
    // A walk's stack of nodes to visit (with their entry distances for a ray); a walk down holds at
    // most one sibling per level besides the node itself (a wide node's other lanes in the wide tree),
    // so the tree's depth sizes it.
    mutable std::vector<int> rayNodes_;
    mutable std::vector<float> rayEntries_;
    int depth_ = 0;
};

} // namespace Engine::detail
