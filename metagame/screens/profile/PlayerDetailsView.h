/*
 * Holds the references to the details panel's widgets, which the template fills in and
 * CreateBindings then links to the view model. The wrapper is the holder through which the profile
 * window reaches the panel.
 */
#pragma once
// The view of the profile's details panel, and its holder.
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/ViewWrapper.h"
#include "metagame/screens/profile/PlayerDetailsViewModel.h"

namespace Tarsk::Views {

class PlayerDetailsView : public ViewModels::TarskViewElement<ViewModels::PlayerDetailsViewModel> {
public:
    PlayerDetailsView() = default;

    ENGINE_DECLARE_FIELDS(PlayerDetailsView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> xpText;
    Engine::Ref<Engine::TextLabel> levelText;
    Engine::Ref<Engine::InputField> nameInput;
    Engine::Ref<Engine::Image> avatarIcon;
    // Its fill amount shows the level progress.
    Engine::Ref<Engine::Image> progressBar;
    // Shown while the name may be typed; randomizeNameButton is shown while it may not.
    Engine::Ref<TarskButton> editNameButton;
    Engine::Ref<TarskButton> randomizeNameButton;

protected:
    void CreateBindings() override;
};

class PlayerDetailsViewWrapper : public ViewWrapper<PlayerDetailsView> {
public:
    PlayerDetailsViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(PlayerDetailsViewWrapper)
};

} // namespace Tarsk::Views
