#pragma once
#include "engine/scene/Behaviour.h"
#include "ui/forms/GridSettings.h"

namespace ZEV::Forms {

// Keeps the rectangles of its subtree on a grid while the screen is edited, down to a nested GridSnap,
// which keeps its own subtree. Does nothing while the game runs.
class GridSnap : public Engine::Behaviour {
public:
    GridSnap() { SetRunInEditMode(true); }

    void SnapChildren();
    // Snaps node (unless it is root) and visits its children that have no GridSnap of their own.
    void Traverse(const Engine::Ref<Engine::Transform>& node, const Engine::Ref<Engine::Transform>& root);

    Engine::Ref<GridSettings> gridSettings;

    ENGINE_DECLARE_FIELDS(GridSnap)

protected:
    void Update() override;
};

} // namespace ZEV::Forms
