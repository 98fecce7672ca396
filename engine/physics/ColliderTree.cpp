#include "engine/physics/ColliderTree.h"

#include <algorithm>
#include <cmath>

namespace Engine::detail {

namespace {
constexpr int kLeafItems = 4;
} // namespace

void ColliderTree::Build(const std::vector<Bounds>& boxes) {
    nodes_.clear();
    items_.resize(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) items_[i] = static_cast<int>(i);
    if (!boxes.empty()) BuildNode(0, static_cast<int>(boxes.size()), boxes);
    TakeItemBoxes(boxes);
}

void ColliderTree::TakeItemBoxes(const std::vector<Bounds>& boxes) {
    itemMin_.resize(items_.size());
    itemMax_.resize(items_.size());
    for (std::size_t k = 0; k < items_.size(); ++k) {
        const Bounds& b = boxes[static_cast<std::size_t>(items_[k])];
        itemMin_[k] = b.min();
        itemMax_[k] = b.max();
    }
}

int ColliderTree::BuildNode(int first, int count, const std::vector<Bounds>& boxes) {
    int index = static_cast<int>(nodes_.size());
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
    if (count <= kLeafItems) {
        node.first = first;
        node.count = count;
    } else {
        Vector3 extent = chi - clo;
        int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
        int half = count / 2;
        std::nth_element(begin, begin + half, end, [&](int a, int b) {
            return boxes[static_cast<std::size_t>(a)].center()[axis] < boxes[static_cast<std::size_t>(b)].center()[axis];
        });
        node.left = BuildNode(first, half, boxes);
        node.right = BuildNode(first + half, count - half, boxes);
    }
    nodes_[static_cast<std::size_t>(index)] = node;
    return index;
}

void ColliderTree::Refit(const std::vector<Bounds>& boxes) {
    TakeItemBoxes(boxes);
    // Children are made after their parent, so a backward pass sees children first.
    for (std::size_t k = nodes_.size(); k-- > 0;) {
        Node& n = nodes_[k];
        if (n.left < 0) {
            const Bounds& b0 = boxes[static_cast<std::size_t>(items_[static_cast<std::size_t>(n.first)])];
            n.min = b0.min();
            n.max = b0.max();
            for (int i = n.first + 1; i < n.first + n.count; ++i) {
                const Bounds& b = boxes[static_cast<std::size_t>(items_[static_cast<std::size_t>(i)])];
                n.min = Vector3::Min(n.min, b.min());
                n.max = Vector3::Max(n.max, b.max());
            }
        } else {
            const Node& l = nodes_[static_cast<std::size_t>(n.left)];
            const Node& r = nodes_[static_cast<std::size_t>(n.right)];
            n.min = Vector3::Min(l.min, r.min);
            n.max = Vector3::Max(l.max, r.max);
        }
    }
}

} // namespace Engine::detail
