/*
 * Copies the live virtual camera's pose and lens to the output camera. Enabled brains register
 * themselves in one process-wide list, and a frame hook walks it and calls ManualUpdate, the same
 * method game code may call directly. The list holds plain pointers, so OnDisable must take a
 * brain out before it is destroyed.
 */
#include "engine/cameras/CameraBrain.h"

#include <algorithm>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/scene/Transform.h"

namespace Engine {

class CameraBrainRuntime {
public:
    static CameraBrainRuntime& Get() {
        static CameraBrainRuntime* runtime = new CameraBrainRuntime(); // lives for the process: hooks point at it
        return *runtime;
    }
    std::vector<CameraBrain*> brains;

private:
    // Runs on the first Get(), so the hooks are added once, when a brain is first enabled or
    // disabled.
    CameraBrainRuntime() {
        Application::AddFrameHook(FramePhase::LateUpdate, 200, [this] { Run(); });
        Application::AddResetHook([this] { brains.clear(); });
    }
    void Run() {
        // By index: a brain disabled by another's update is gone from the list, not dangling.
        for (std::size_t i = 0; i < brains.size(); ++i) {
            if (brains[i]->updateMethod_ != CameraBrainUpdateMethod::LateUpdate) continue;
            // Caught per brain, so one that throws does not keep the rest from updating.
            try {
                brains[i]->ManualUpdate();
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
    }
};

void CameraBrain::OnEnable() { CameraBrainRuntime::Get().brains.push_back(this); }
void CameraBrain::OnDisable() { std::erase(CameraBrainRuntime::Get().brains, this); }

Ref<Camera> CameraBrain::OutputCamera() const { return GetComponent<Camera>(); }

void CameraBrain::ManualUpdate() {
    auto live = VirtualCamera::Live();
    auto camera = OutputCamera();
    if (!live || !camera) return;
    auto from = live->transform();
    camera->transform()->SetPositionAndRotation(from->position(), from->rotation());
    const LensSettings& lens = live->Lens();
    // Field of view and orthographic size are both copied, whichever projection the camera uses.
    camera->SetFieldOfView(lens.FieldOfView);
    camera->SetNearClipPlane(lens.NearClipPlane);
    camera->SetFarClipPlane(lens.FarClipPlane);
    camera->SetOrthographicSize(lens.OrthographicSize);
}

} // namespace Engine

// The stored fields of CameraBrain's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::CameraBrain, Behaviour, updateMethod_)
