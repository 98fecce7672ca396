#pragma once
// The development server chooser: a scroll list of buttons (copies of serverSelectionButton, one per
// configuration, each showing its id) and, drawn on the immediate-mode GUI every pass, the panel that
// edits the chosen configuration and its CONNECT button. Sizes follow the screen (whole pixels).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/TarskWindow.h"
#include "metagame/screens/server/ChooseServerViewModel.h"
#include "mvvm/mvvm/ListenerLife.h"

namespace Tarsk::Views {

class ChooseServerView : public TarskWindow<ViewModels::ChooseServerViewModel> {
public:
    // Serialised.
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::RectTransform> serverList;
    Engine::Ref<Engine::Button> serverSelectionButton;

    // Worked out before every pass.
    Engine::Rect leftColumn;
    std::int32_t buttonWidth = 0;
    std::int32_t buttonHeight = 0;
    std::int32_t lineHeight = 0;
    std::int32_t elemWidth = 0;
    std::int32_t spacing = 0;
    // Made on first use.
    std::optional<Engine::GuiStyle> textStyle;
    std::optional<Engine::GuiStyle> boxStyle;
    std::optional<Engine::GuiStyle> buttonStyle;
    std::optional<Engine::GuiStyle> textFieldStyle;
    std::optional<Engine::GuiStyle> toggleStyle;

    // The model the window shows (none before its set-up).
    const std::shared_ptr<ViewModels::ChooseServerViewModel>& Model() const { return this->viewModel; }
    // The list buttons made for the view model, in list order.
    const std::vector<Engine::Ref<Engine::Button>>& ListButtons() const { return listButtons; }

    // The view model, the sizes, the list buttons and the scroll position (stored and restored in
    // development builds).
    void Setup(std::shared_ptr<ViewModels::ChooseServerViewModel> newViewModel) override;
    // Starts the window's entry and completes at once.
    Engine::Task<> OnEnter(Engine::CancellationToken cancellationToken) override;

    // A text of digits only whose value is from 0 to 65535; none otherwise.
    static std::optional<int> ParsePort(const std::string& text);

    // The window as built in code: the scroll list with its content and the inactive button template.
    static Engine::Ref<Engine::SceneObject> CreateTemplate();
    static std::string Address();
    static void RegisterTemplate();

    ENGINE_DECLARE_FIELDS(ChooseServerView)

protected:
    void OnGUI() override;

private:
    void WorkOutSizes();
    void BuildList();
    void OnScrolled(Engine::Vector2 position);

    std::vector<Engine::Ref<Engine::Button>> listButtons;
    Engine::EventHandle scrollHandle = 0;
    ZEV::MVVM::ListenerLife life;
};

} // namespace Tarsk::Views
