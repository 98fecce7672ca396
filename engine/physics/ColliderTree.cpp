/*
 * Keeps a bounding-box tree in two forms over one ordering of the items: a binary tree that is
 * split top-down and refitted, and a wide tree folded from it whose lanes queries test. Build
 * splits first, which settles the order of the item slots, then copies the boxes in that order,
 * and folds last because folding reads both. A moved item's slot and lane change at once but its
 * leaf is only marked, so Refit must run before queries can rely on the boxes above it. Removal
 * closes a lane and renumbers items, while slots and nodes stay put until the next Build.
 */
#include "engine/physics/ColliderTree.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Engine::detail {

namespace {
// Must not exceed kItemWidth: Collapse takes both children of a node with more than kItemWidth
// items, and only nodes above this limit are sure to have been split.
constexpr int kLeafItems = 4;

// Compares bits, not values: 0 and -0 differ, which at worst costs Refit another step up, and a
// NaN with the same bits counts as unchanged.
bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }
} // namespace

// An item is known by its position in boxes. An empty list leaves no nodes, which queries test for
// before they touch the wide tree.
void ColliderTree::Build(const std::vector<Bounds>& boxes) {
    nodes_.clear();
    depth_ = 0;
    removed_ = 0;
    items_.resize(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) items_[i] = static_cast<int>(i);
    if (!boxes.empty()) BuildNode(0, static_cast<int>(boxes.size()), 0, boxes);
    // Sized only now, as BuildNode sets depth_. Taking a wide node off the stack adds at most
    // kWidth entries, and each wide level descends at least one binary level, so depth 3 gives 16
    // * 3 + 16 = 64 places. Walks share these buffers, so a tree serves one walk at a time.
    rayNodes_.resize(kWidth * static_cast<std::size_t>(depth_) + kWidth);
    rayEntries_.resize(kWidth * static_cast<std::size_t>(depth_) + kWidth);
    TakeItemBoxes(boxes);
    slotOf_.resize(items_.size());
    // The inverse of items_: if slot 0 holds item 7, slotOf_[7] is 0.
    for (std::size_t k = 0; k < items_.size(); ++k) slotOf_[static_cast<std::size_t>(items_[k])] = static_cast<int>(k);
    leafOf_.resize(items_.size());
    parents_.assign(nodes_.size(), -1);
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
        const Node& node = nodes_[n];
        if (node.left < 0)
            for (int k = node.first; k < node.first + node.count; ++k) leafOf_[static_cast<std::size_t>(k)] = static_cast<int>(n);
        else
            parents_[static_cast<std::size_t>(node.left)] = parents_[static_cast<std::size_t>(node.right)] = static_cast<int>(n);
    }
    dirty_.assign(nodes_.size(), 0);
    dirtyLeaves_.clear();
    // A leaf is listed at most once between refits, thanks to its dirty flag, so marking moved
    // items never has to grow this list.
    dirtyLeaves_.reserve(nodes_.size());
    wide_.clear();
    links_.clear();
    nodeLane_.assign(nodes_.size(), -1);
    itemLane_.assign(items_.size(), -1);
    if (!nodes_.empty()) {
        wide_.emplace_back();
        links_.emplace_back();
        Collapse(0, 0);
    }
}

// Fills the wide node at index, which must already exist, from the binary node's subtree. Binary
// nodes below an item node get no lane, so their nodeLane_ stays -1.
void ColliderTree::Collapse(int node, int index) {
    const Node& n = nodes_[static_cast<std::size_t>(node)];
    if (n.count <= kItemWidth) {
        // Few enough items for one wide node: they lie side by side, whatever the levels above them.
        Links& links = links_[static_cast<std::size_t>(index)];
        for (int k = n.first; k < n.first + n.count; ++k) {
            const int lane = index * kWidth + (k - n.first);
            itemLane_[static_cast<std::size_t>(k)] = lane;
            StoreLane(lane, itemMin_[static_cast<std::size_t>(k)], itemMax_[static_cast<std::size_t>(k)]);
        }
        links.first = n.first;
        links.lanes = (1u << n.count) - 1;
        links.items = true;
        return;
    }
    // The children, with the largest inner ones opened into theirs while there is room.
    int lanes[kWidth] = {n.left, n.right};
    int count = 2;
    // Each opening swaps one lane for two, so the count rises by one until sixteen lanes are used
    // or only leaves remain. An opened node has no lane of its own.
    while (count < kWidth) {
        int open = -1;
        // Starts below zero so that a box of zero area can still be opened.
        float area = -1;
        for (int j = 0; j < count; ++j) {
            const Node& c = nodes_[static_cast<std::size_t>(lanes[j])];
            if (c.left < 0) continue;
            const Vector3 d = c.max - c.min;
            if (const float a = d.x * d.y + d.y * d.z + d.z * d.x; a > area) {
                area = a;
                open = j;
            }
        }
        if (open < 0) break;
        const Node& opened = nodes_[static_cast<std::size_t>(lanes[open])];
        lanes[count++] = opened.right;
        lanes[open] = opened.left;
    }
    // The children's wide nodes side by side, each then filled in turn.
    const int first = static_cast<int>(wide_.size());
    // Growing these vectors may move their elements, so the reference to this node's links is
    // taken afterwards and is not used once the recursion below, which grows them again, has
    // begun.
    wide_.resize(wide_.size() + static_cast<std::size_t>(count));
    links_.resize(wide_.size());
    Links& links = links_[static_cast<std::size_t>(index)];
    links.first = first;
    links.lanes = (1u << count) - 1;
    links.leaves = true;
    // The same limit as the early return above, so the flag holds exactly when every child will
    // become an item node.
    for (int j = 0; j < count; ++j) links.leaves &= nodes_[static_cast<std::size_t>(lanes[j])].count <= kItemWidth;
    for (int j = 0; j < count; ++j) {
        const Node& c = nodes_[static_cast<std::size_t>(lanes[j])];
        nodeLane_[static_cast<std::size_t>(lanes[j])] = index * kWidth + j;
        StoreLane(index * kWidth + j, c.min, c.max);
        Collapse(lanes[j], first + j);
    }
}

// Runs after the splits have finished reordering items_, so that a leaf's boxes lie side by side.
void ColliderTree::TakeItemBoxes(const std::vector<Bounds>& boxes) {
    itemMin_.resize(items_.size());
    itemMax_.resize(items_.size());
    for (std::size_t k = 0; k < items_.size(); ++k) {
        const Bounds& b = boxes[static_cast<std::size_t>(items_[k])];
        itemMin_[k] = b.min();
        itemMax_[k] = b.max();
    }
}

// Builds the subtree over count slots from first on and returns its node index. Needs at least one
// item, since the bounds start from the first one.
int ColliderTree::BuildNode(int first, int count, int depth, const std::vector<Bounds>& boxes) {
    int index = static_cast<int>(nodes_.size());
    depth_ = std::max(depth_, depth);
    // Takes the index before the children take theirs, which puts the root at 0. The node is
    // filled in a local and stored at the end, because the recursion can move nodes_.
    nodes_.push_back({});
    auto begin = items_.begin() + first, end = begin + count;
    Vector3 lo = boxes[static_cast<std::size_t>(*begin)].min(), hi = boxes[static_cast<std::size_t>(*begin)].max();
    Vector3 clo = boxes[static_cast<std::size_t>(*begin)].center(), chi = clo;
    for (auto it = begin; it != end; ++it) {
        const Bounds& b = boxes[static_cast<std::size_t>(*it)];
        lo = Vector3::Min(lo, b.min());
        hi = Vector3::Max(hi, b.max());
        clo = Vector3::Min(clo, b.center());
        chi = Vector3::Max(chi, b.center());
    }
    Node node;
    node.min = lo;
    node.max = hi;
    node.first = first;
    node.count = count;
    if (count > kLeafItems) {
        int half = SahSplit(first, count, clo, chi, boxes);
        // Both halves must hold an item, or the recursion would not shrink. The median always
        // gives that, even when all centres coincide: 9 items become 4 and 5.
        if (half <= 0 || half >= count) {
            // No useful split by area: halves at the median of the widest spread of centres.
            Vector3 extent = chi - clo;
            int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
            half = count / 2;
            std::nth_element(begin, begin + half, end, [&](int a, int b) {
                return boxes[static_cast<std::size_t>(a)].center()[axis] < boxes[static_cast<std::size_t>(b)].center()[axis];
            });
        }
        node.left = BuildNode(first, half, depth + 1, boxes);
        node.right = BuildNode(first + half, count - half, depth + 1, boxes);
    }
    nodes_[static_cast<std::size_t>(index)] = node;
    return index;
}

namespace {
// Half the surface is enough, as a common factor of two does not change which cost is lowest. A 1
// x 2 x 3 box gives 2 + 6 + 3 = 11.
float HalfArea(const Vector3& lo, const Vector3& hi) {
    Vector3 d = hi - lo;
    return d.x * d.y + d.y * d.z + d.z * d.x;
}
} // namespace

int ColliderTree::SahSplit(int first, int count, const Vector3& clo, const Vector3& chi,
                           const std::vector<Bounds>& boxes) {
    // Binned surface-area split: the cut between centre bins on one axis that minimises the summed
    // (items x box area) of the two halves. Returns the size of the first half after partitioning.
    constexpr int kBins = 12;
    struct Bin {
        Vector3 lo, hi;
        int count = 0;
    };
    auto begin = items_.begin() + first, end = begin + count;
    float bestCost = std::numeric_limits<float>::infinity();
    int bestAxis = -1, bestCut = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float extent = chi[axis] - clo[axis];
        // Centres that coincide on this axis cannot be cut there, and the division by extent needs
        // it above zero. The negated test also turns away NaN.
        if (!(extent > 0)) continue;
        Bin bins[kBins];
        auto binOf = [&](int item) {
            int b = static_cast<int>((boxes[static_cast<std::size_t>(item)].center()[axis] - clo[axis]) / extent * kBins);
            // The largest centre lands on kBins itself and is pulled back into the last bin. With
            // an extent of 6, a centre 2 from the low end gives 2 / 6 * 12 = bin 4.
            return std::clamp(b, 0, kBins - 1);
        };
        for (auto it = begin; it != end; ++it) {
            const Bounds& box = boxes[static_cast<std::size_t>(*it)];
            Bin& bin = bins[binOf(*it)];
            if (bin.count++ == 0) {
                bin.lo = box.min();
                bin.hi = box.max();
            } else {
                bin.lo = Vector3::Min(bin.lo, box.min());
                bin.hi = Vector3::Max(bin.hi, box.max());
            }
        }
        // Areas of the bins left of each cut, then sweep from the right.
        float leftArea[kBins] = {};
        int leftCount[kBins] = {};
        Vector3 lo, hi;
        int n = 0;
        // Entry b covers bins 0 to b, so a cut at b, whose right half starts with bin b, reads
        // entry b - 1.
        for (int b = 0; b < kBins - 1; ++b) {
            if (bins[b].count) {
                lo = n ? Vector3::Min(lo, bins[b].lo) : bins[b].lo;
                hi = n ? Vector3::Max(hi, bins[b].hi) : bins[b].hi;
                n += bins[b].count;
            }
            leftCount[b] = n;
            leftArea[b] = n ? HalfArea(lo, hi) : 0;
        }
        n = 0;
        for (int b = kBins - 1; b > 0; --b) {
            if (bins[b].count) {
                lo = n ? Vector3::Min(lo, bins[b].lo) : bins[b].lo;
                hi = n ? Vector3::Max(hi, bins[b].hi) : bins[b].hi;
                n += bins[b].count;
            }
            const int left = leftCount[b - 1];
            // A cut with an empty side would separate nothing.
            if (left == 0 || n == 0) continue;
            // With 2 items of half area 3 on the left and 4 of half area 5 on the right, the cost
            // is 2 * 3 + 4 * 5 = 26.
            const float cost = static_cast<float>(left) * leftArea[b - 1] + static_cast<float>(n) * HalfArea(lo, hi);
            if (cost < bestCost) {
                bestCost = cost;
                bestAxis = axis;
                bestCut = b;
            }
        }
    }
    // No axis offered a cut with a finite cost; 0 sends BuildNode to its median split.
    if (bestAxis < 0) return 0;
    const float extent = chi[bestAxis] - clo[bestAxis];
    auto left = [&](int item) {
        // Must stay the same formula as binOf, so that items fall on the side they were costed on.
        int b = static_cast<int>((boxes[static_cast<std::size_t>(item)].center()[bestAxis] - clo[bestAxis]) / extent * kBins);
        return std::clamp(b, 0, kBins - 1) < bestCut;
    };
    // A stable partition through a reused buffer (std::stable_partition takes a new one per call, and
    // every prey's colliders are rebuilt per hunt).
    thread_local std::vector<int> right;
    right.clear();
    auto mid = begin;
    // The write position never passes the read position, so left items can be moved down in place.
    for (auto it = begin; it != end; ++it) {
        if (left(*it))
            *mid++ = *it;
        else
            right.push_back(*it);
    }
    std::copy(right.begin(), right.end(), mid);
    return static_cast<int>(mid - begin);
}

bool ColliderTree::Remove(int index) {
    const auto at = static_cast<std::size_t>(index);
    const int slot = slotOf_[at];
    const int lane = itemLane_[static_cast<std::size_t>(slot)];
    // Queries mask their hits with these bits, so the item is no longer visited even though its
    // box stays in the lane.
    links_[static_cast<std::size_t>(lane / kWidth)].lanes &= ~(1u << (lane % kWidth));
    // The closed slot keeps its box, so the boxes above it still hold every box below them.
    items_[static_cast<std::size_t>(slot)] = -1;
    // Closed slots hold -1 and are never above index, so they stay closed.
    for (int& item : items_)
        if (item > index) --item;
    // This table goes by item, so its later entries move down with the renumbering: after item 2
    // leaves, old item 3 is found at 2. Tables that go by slot stay as they are.
    slotOf_.erase(slotOf_.begin() + index);
    ++removed_;
    // False once twice the removed count exceeds what is left. Of 9 items, the third removal still
    // gives 6 <= 6, the fourth 8 <= 5.
    return 2 * removed_ <= slotOf_.size();
}

void ColliderTree::Refit() {
    // Each moved leaf is refitted, then its ancestors up to the first whose box stays as it was (those
    // above it are unchanged by this leaf).
    for (const int leaf : dirtyLeaves_) {
        dirty_[static_cast<std::size_t>(leaf)] = 0;
        Node& n = nodes_[static_cast<std::size_t>(leaf)];
        // A leaf's items are consecutive in the item boxes.
        const auto first = static_cast<std::size_t>(n.first), end = first + static_cast<std::size_t>(n.count);
        // Slots closed by Remove still count here with their last box, so the leaf may be larger
        // than its remaining items need but never too small.
        Vector3 lo = itemMin_[first], hi = itemMax_[first];
        for (std::size_t k = first + 1; k < end; ++k) {
            lo = Vector3::Min(lo, itemMin_[k]);
            hi = Vector3::Max(hi, itemMax_[k]);
        }
        n.min = lo;
        n.max = hi;
        // The root and nodes folded into a wide node have no lane; the items' own lanes were
        // already written by SetItemBox.
        if (const int lane = nodeLane_[static_cast<std::size_t>(leaf)]; lane >= 0) StoreLane(lane, lo, hi);
        for (int up = parents_[static_cast<std::size_t>(leaf)]; up >= 0;) {
            Node& p = nodes_[static_cast<std::size_t>(up)];
            const Node& l = nodes_[static_cast<std::size_t>(p.left)];
            const Node& r = nodes_[static_cast<std::size_t>(p.right)];
            // Made from both children rather than only grown, so boxes can shrink too. If the
            // sibling is a marked leaf not yet refitted, its own climb corrects this box later.
            const Vector3 plo = Vector3::Min(l.min, r.min), phi = Vector3::Max(l.max, r.max);
            if (SameBits(plo, p.min) && SameBits(phi, p.max)) break;
            p.min = plo;
            p.max = phi;
            if (const int lane = nodeLane_[static_cast<std::size_t>(up)]; lane >= 0) StoreLane(lane, plo, phi);
            up = parents_[static_cast<std::size_t>(up)];
        }
    }
    dirtyLeaves_.clear();
}

} // namespace Engine::detail
