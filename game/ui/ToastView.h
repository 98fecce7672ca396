#pragma once
#include <memory>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskWindow.h"
#include "game/ui/ToastViewModel.h"

namespace Tarsk::Views {

// Plays each toast: "on" for the duration and the showing time, "off" for the hiding time, then tells
// the view model. Its waits run on scaled game time and end cancelled when the view is destroyed.
class ToastView : public TarskWindow<ViewModels::ToastViewModel> {
public:
    static constexpr float ShowAnimationTime = 0.5f;
    static constexpr float HideAnimationTime = 0.5f;

    ToastView() = default;

    Engine::Task<> Show();

    ENGINE_DECLARE_FIELDS(ToastView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> text;
    Engine::Ref<StateSwitch::TarskStateSwitch> visibilityStateSwitch;

protected:
    void CreateBindings() override;
    void OnDestroy() override;

private:
    static Engine::Task<> Play(Engine::Ref<StateSwitch::TarskStateSwitch> visibility,
                               std::shared_ptr<ViewModels::ToastViewModel> model, float duration,
                               Engine::CancellationToken token);

    std::shared_ptr<Engine::CancellationTokenSource> destroyed = std::make_shared<Engine::CancellationTokenSource>();
};

} // namespace Tarsk::Views
