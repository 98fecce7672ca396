/*
 * Declares a tree of views, each tied by its base class to one view model type. The window owns
 * the lists of prey icons and refers to one details panel and one score block; the score block
 * lists its lines, and a line lists its buff icons. Each repeated item pairs a template reference
 * with a list of views, so the number shown can follow the data. Links to a view model belong in
 * that class's own CreateBindings.
 */
#pragma once
// The views of the hunt summary window: the window itself, its prey icons and details panel, and
// its score lines with their buff icons.
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/rewards/RewardViews.h"
#include "game/ui/PreyScoreViewModel.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/StarsView.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskView.h"
#include "game/ui/TarskWindow.h"
#include "minigame/flow/MinigameSummaryScoreDetailsViewModel.h"
#include "minigame/flow/MinigameSummaryViewModel.h"

namespace Tarsk::Views {

using SummarySwitch = StateSwitch::TarskStateSwitch;

class SmallBuffIconView : public TarskView<ViewModels::SmallBuffIconViewModel> {
public:
    Engine::Ref<Engine::Image> icon;
    ENGINE_DECLARE_FIELDS(SmallBuffIconView)

protected:
    void CreateBindings() override;
};

class MinigameSummaryScoreDetailView : public TarskView<ViewModels::MinigameSummaryScoreDetailViewModel> {
public:
    Engine::Ref<Engine::TextLabel> title;
    Engine::Ref<Engine::TextLabel> points;
    Engine::Ref<SummarySwitch> colorStateSwitch;
    Engine::Ref<SmallBuffIconView> buffIconTemplate;
    // The list exists from construction on, empty rather than null. It sits behind a shared
    // pointer, so code that keeps a copy of the pointer sees the same list and can still reach it
    // after the view is gone.
    std::shared_ptr<std::vector<Engine::Ref<SmallBuffIconView>>> buffViews =
        std::make_shared<std::vector<Engine::Ref<SmallBuffIconView>>>();
    ENGINE_DECLARE_FIELDS(MinigameSummaryScoreDetailView)

protected:
    void CreateBindings() override;
};

class MinigameSummaryScoreDetailsView : public TarskView<ViewModels::MinigameSummaryScoreDetailsViewModel> {
public:
    Engine::Ref<MinigameSummaryScoreDetailView> detailTemplate;
    Engine::Ref<Engine::TextLabel> summaryScore;
    std::shared_ptr<std::vector<Engine::Ref<MinigameSummaryScoreDetailView>>> detailViews =
        std::make_shared<std::vector<Engine::Ref<MinigameSummaryScoreDetailView>>>();
    ENGINE_DECLARE_FIELDS(MinigameSummaryScoreDetailsView)

protected:
    void CreateBindings() override;
};

// Has the same view model type as SummaryPreyDetailsView, so a single prey's view model can feed
// both a row icon and the details panel.
class PreyIconView : public TarskView<ViewModels::PreyScoreViewModel> {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<SummarySwitch> escapedStateSwitch;
    Engine::Ref<SummarySwitch> selectedStateSwitch;
    Engine::Ref<SummarySwitch> rarityStateSwitch;
    ENGINE_DECLARE_FIELDS(PreyIconView)

protected:
    void CreateBindings() override;
};

class SummaryPreyDetailsView : public TarskView<ViewModels::PreyScoreViewModel> {
public:
    Engine::Ref<Engine::TextLabel> pointsText;
    Engine::Ref<Engine::TextLabel> preyNameText;
    Engine::Ref<Engine::TextLabel> rankText;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<StarsView> starsGrid;
    Engine::Ref<SummarySwitch> rarityStateSwitch;
    Engine::Ref<SummarySwitch> tooltipStateSwitch;
    Engine::Ref<SummarySwitch> escapeStateSwitch;
    // Each of the four badges has two switches, one for the badge and one for its value; the value
    // switches follow below in the same order.
    Engine::Ref<SummarySwitch> newBadgeStateSwitch;
    Engine::Ref<SummarySwitch> scoreBadgeStateSwitch;
    Engine::Ref<SummarySwitch> rankingBadgeStateSwitch;
    Engine::Ref<SummarySwitch> crossBadgeStateSwitch;
    Engine::Ref<SummarySwitch> newBadgeValueStateSwitch;
    Engine::Ref<SummarySwitch> scoreBadgeValueStateSwitch;
    Engine::Ref<SummarySwitch> rankingBadgeValueStateSwitch;
    Engine::Ref<SummarySwitch> crossBadgeValueStateSwitch;
    ENGINE_DECLARE_FIELDS(SummaryPreyDetailsView)

    // Called from the panel's animation.
    void PlayBadgeSound();

protected:
    void CreateBindings() override;
};

class MinigameSummaryView : public TarskWindow<ViewModels::MinigameSummaryViewModel> {
public:
    Engine::Ref<PreyIconView> preyIconTemplate;
    // The icons of each row, stored with the window: a row's copies of the template go beside its
    // first icon (or beside the template while the row has none), so each row keeps its own container.
    std::vector<Engine::Ref<PreyIconView>> primaryViews;
    // Kept apart from the primary list because the view model publishes the two rows as separate
    // values, which can differ in length or be empty.
    std::vector<Engine::Ref<PreyIconView>> secondaryViews;
    Engine::Ref<Engine::Button> okButton;
    Engine::Ref<SummaryPreyDetailsView> preyDetails;
    // The view model's StageClearance carries the dead count and the total, such as 3 and 5, and
    // is a new object after each prey update.
    Engine::Ref<ZEV::MVVM::ProgressBar> progress;
    Engine::Ref<Engine::TextLabel> progressText;
    Engine::Ref<Engine::TextLabel> killedZombieText;
    Engine::Ref<Engine::TextLabel> secondaryPreyHeaderText;
    Engine::Ref<MinigameSummaryScoreDetailsView> summaryScore;
    // The view model's RewardsVisibleState is a state name, "on" or "off", rather than a bool.
    Engine::Ref<SummarySwitch> rewardVisible;
    Engine::Ref<RewardView> reward;

    // The view model it shows.
    const std::shared_ptr<ViewModels::MinigameSummaryViewModel>& Model() const { return this->viewModel; }

    ENGINE_DECLARE_FIELDS(MinigameSummaryView)

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
