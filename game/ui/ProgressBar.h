#pragma once
// A component that shows a progress value (usually 0 to 1) handed to it through Setup, most often by a
// Setupable binding. `progress` is the value the authoring tool previews with UpdateEditor.
#include "core/base/ISetupable.h"
#include "engine/scene/Behaviour.h"

namespace ZEV::MVVM {

class ProgressBar : public Engine::Behaviour, public virtual Base::ISetupable<float> {
public:
    void Setup(float value) override = 0;
    void UpdateEditor() { UpdateEditorImpl(progress); }

    ENGINE_DECLARE_FIELDS(ProgressBar)

    // Serialised: the preview value.
    float progress = 0;

protected:
    ProgressBar() = default;
    virtual void UpdateEditorImpl(float value) { Setup(value); }
    // A value that is not finite (infinity, NaN) shows as 0.
    static float Shown(float value);
};

} // namespace ZEV::MVVM
