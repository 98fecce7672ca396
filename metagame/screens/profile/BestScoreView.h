/*
 * Holds the widget references of the best-score panel, which must be filled before the bindings
 * run, and leaves the linking to CreateBindings. The wrapper lets a window keep a holder for the
 * panel and reach the view through it.
 */
#pragma once
// The view of the profile's best-score panel, and its holder.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/StarsView.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/ViewWrapper.h"
#include "metagame/screens/profile/BestScoreViewModel.h"

namespace Tarsk::Views {

class BestScoreView : public ViewModels::TarskViewElement<ViewModels::BestScoreViewModel> {
public:
    BestScoreView() = default;

    ENGINE_DECLARE_FIELDS(BestScoreView)

    // Serialised.
    Engine::Ref<Engine::TextLabel> preyText;
    Engine::Ref<Engine::TextLabel> rarityText;
    Engine::Ref<Engine::TextLabel> scoreText;
    Engine::Ref<Engine::TextLabel> locationText;
    Engine::Ref<Engine::Image> preyIcon;
    Engine::Ref<Engine::Image> locationIcon;
    // May be none; the bindings then leave the stars out.
    Engine::Ref<StarsView> stars;
    // This button and bestTargetButton run the same command.
    Engine::Ref<Engine::Button> bestScoreButton;
    Engine::Ref<Engine::Button> bestTargetButton;

protected:
    void CreateBindings() override;
};

class BestScoreViewWrapper : public ViewWrapper<BestScoreView> {
public:
    BestScoreViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(BestScoreViewWrapper)
};

} // namespace Tarsk::Views
