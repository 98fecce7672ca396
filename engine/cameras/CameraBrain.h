#pragma once
// Sits on the output camera's object and gives it the live virtual camera's world pose and lens, as a
// cut (no blending): in the late-update phase at frame hook order 200, or only in ManualUpdate() with
// UpdateMethod::Manual. With no live virtual camera the camera is left as it is.
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

enum class CameraBrainUpdateMethod { LateUpdate = 0, Manual = 1 };
ENGINE_ENUM_NAMES(CameraBrainUpdateMethod, LateUpdate, Manual)

class CameraBrain : public Behaviour {
public:
    Ref<Camera> OutputCamera() const;
    Ref<VirtualCamera> ActiveVirtualCamera() const { return VirtualCamera::Live(); }
    CameraBrainUpdateMethod updateMethod() const { return updateMethod_; }
    void SetUpdateMethod(CameraBrainUpdateMethod method) { updateMethod_ = method; }
    void ManualUpdate();

    ENGINE_DECLARE_FIELDS(CameraBrain)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrainRuntime;
    CameraBrainUpdateMethod updateMethod_ = CameraBrainUpdateMethod::LateUpdate;
};

} // namespace Engine
