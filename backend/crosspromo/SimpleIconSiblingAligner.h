#pragma once
// Keeps the icon drawn on top: on every GUI pass its parent is moved under the root of the hierarchy
// (keeping local layout) and the object becomes its parent's last child.
#include "engine/scene/Behaviour.h"

namespace ZevCommon::Crosspromo {

class SimpleIconSiblingAligner : public Engine::Behaviour {
public:
    SimpleIconSiblingAligner() = default;
    ENGINE_DECLARE_FIELDS(SimpleIconSiblingAligner)

protected:
    void OnGUI() override;
};

} // namespace ZevCommon::Crosspromo
