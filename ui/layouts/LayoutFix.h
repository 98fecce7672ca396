#pragma once
#include "engine/scene/Behaviour.h"

namespace ZEV::Layouts {

// Rebuilds the layout of its rectangle at once, late in the first frame after each enabling.
class LayoutFix : public Engine::Behaviour {
public:
    ENGINE_DECLARE_FIELDS(LayoutFix)

protected:
    void OnEnable() override { needFix = true; }
    void LateUpdate() override;

private:
    bool needFix = false;
};

} // namespace ZEV::Layouts
