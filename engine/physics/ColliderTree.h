#pragma once
// Engine internals of the physics facet: a bounding-box tree over the registered colliders' world
// boxes (indexed by registration position), built top-down by median splits and refitted in place
// when boxes move. Queries visit the items whose boxes meet a box or a ray and allocate nothing once
// warm.
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace Engine::detail {

class ColliderTree {
public:
    void Build(const std::vector<Bounds>& boxes);
    // Same items, moved boxes.
    void Refit(const std::vector<Bounds>& boxes);

    // visit(index) for every item whose box meets `box`.
    template <class Visit>
    void QueryBox(const Bounds& box, Visit&& visit) const {
        if (nodes_.empty()) return;
        stack_.clear();
        stack_.push_back(0);
        while (!stack_.empty()) {
            const Node& n = nodes_[static_cast<std::size_t>(stack_.back())];
            stack_.pop_back();
            if (!Overlaps(n, box)) continue;
            if (n.left < 0) {
                for (int i = n.first; i < n.first + n.count; ++i) visit(items_[static_cast<std::size_t>(i)]);
            } else {
                stack_.push_back(n.left);
                stack_.push_back(n.right);
            }
        }
    }

    // visit(index) -> the current nearest distance, for every item whose box the ray enters within it.
    template <class Visit>
    void QueryRay(const Vector3& origin, const Vector3& direction, float maxDistance, Visit&& visit) const {
        if (nodes_.empty()) return;
        Vector3 inverse(1 / direction.x, 1 / direction.y, 1 / direction.z);
        float best = maxDistance;
        stack_.clear();
        stack_.push_back(0);
        while (!stack_.empty()) {
            const Node& n = nodes_[static_cast<std::size_t>(stack_.back())];
            stack_.pop_back();
            if (!RayEnters(n, origin, inverse, best)) continue;
            if (n.left < 0) {
                for (int i = n.first; i < n.first + n.count; ++i) best = visit(items_[static_cast<std::size_t>(i)]);
            } else {
                stack_.push_back(n.left);
                stack_.push_back(n.right);
            }
        }
    }

private:
    struct Node {
        Vector3 min, max;
        int left = -1, right = -1; // children, -1 for a leaf
        int first = 0, count = 0;  // a leaf's items
    };
    int BuildNode(int first, int count, const std::vector<Bounds>& boxes);
    static bool Overlaps(const Node& n, const Bounds& b);
    static bool RayEnters(const Node& n, const Vector3& origin, const Vector3& inverse, float maxDistance);

    std::vector<Node> nodes_;
    std::vector<int> items_;
    mutable std::vector<int> stack_;
};

} // namespace Engine::detail
