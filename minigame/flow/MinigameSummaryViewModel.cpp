/*
 * Turns prey records, a selected record and a reward into the values the summary window shows.
 * UpdatePreys and UpdateReward write the inputs preys, selectedPray and reward; listeners on these
 * three rebuild the derived values. allPreys runs parallel to the non-null entries of preys, and
 * both the rows and the selection rely on that to find a record's view model. Closing claims the
 * reward, if there is one, and then hands over to EndMinigame.
 */
#include "minigame/flow/MinigameSummaryViewModel.h"

#include <algorithm>

#include "core/base/AsyncDelegateCommand.h"
#include "engine/base/Format.h"
#include "game/audio/AmbientAudio.h"
#include "game/context/ILockitSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/rewards/IRewardSystem.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/ScoringSystem.h"

namespace Tarsk::ViewModels {

namespace {
template <class T>
std::shared_ptr<ZEV::MVVM::ModifiableValue<T>> MakeValue(T value = T()) {
    return std::make_shared<ZEV::MVVM::ModifiableValue<T>>(std::move(value));
}

// Every "{0}" and "{1}" of a localised text replaced; the text's other braces stay as written.
std::string FillCounts(std::string text, int done, int all) {
    const std::pair<const char*, std::string> items[] = {{"{0}", std::to_string(done)}, {"{1}", std::to_string(all)}};
    // The search resumes behind the inserted number, and 3 is the length of either placeholder.
    // With 2 and 5, "{0}/{1}" becomes "2/{1}" in the first pass and "2/5" in the second.
    for (const auto& [item, value] : items)
        for (std::size_t at = text.find(item); at != std::string::npos; at = text.find(item, at + value.size()))
            text.replace(at, 3, value);
    return text;
}
} // namespace

MinigameSummaryViewModel::MinigameSummaryViewModel(std::shared_ptr<IContext> context,
                                                   std::shared_ptr<Model::MinigameModel> hunt)
    : TarskWindowViewModel(std::move(context)) {
    // All values must exist before the On...Changed methods run below, since those write through
    // these pointers without a check.
    selectedPray = MakeValue<std::shared_ptr<Model::PreyScoreModel>>();
    preys = MakeValue<PreyModels>();
    reward = MakeValue<std::shared_ptr<IRewardModel>>();
    currentPrey = MakeValue<std::shared_ptr<PreyScoreViewModel>>();
    allPreys = MakeValue<PreyViewModels>();
    primaryPreys = MakeValue<PreyViewModels>();
    secondaryPreys = MakeValue<PreyViewModels>();
    summaryDetails = MakeValue<std::shared_ptr<MinigameSummaryScoreDetailsViewModel>>();
    rewardViewModel = MakeValue<std::shared_ptr<RewardViewModel>>();
    rewardsVisibleState = MakeValue<std::string>("off");
    stageClearance = MakeValue<std::shared_ptr<ZEV::MVVM::ProgressViewModel>>();
    killedZombieCountText = MakeValue<std::string>();
    primaryKillProgressText = MakeValue<std::string>();
    secondaryKillProgressText = MakeValue<std::string>();
    closeClicked = commands.Make<std::shared_ptr<const void>>(Context(), this, &MinigameSummaryViewModel::OnCloseClicked, true);
    minigame = std::move(hunt);

    audioSystem = Context()->Get<Systems::IAudioSystem>();
    if (audioSystem) audioSystem->PlayAmbient(Code::Audio::AmbientAudio::RewardScreen);
    audioFacade = Context()->Get<Systems::IAudioFacade>();

    // Called by hand because no listener is registered yet. The list is still empty, so the window
    // starts with "0/0", empty rows and no current prey.
    OnPreysChanged();
    std::shared_ptr<Model::ScoringModel> scoring;
    if (auto system = Context()->Get<Systems::ScoringSystem>()) scoring = system->Model();
    // The hunt's own scoring model is the fallback when the context has no scoring system or that
    // system has no model. With neither, the constructor throws before any listener is added; the
    // destructor would not run for a half-built object to remove them.
    if (!scoring && minigame) scoring = minigame->ScoringModel();
    if (!scoring) throw Engine::NullReferenceException("MinigameSummaryViewModel: there is no scoring model");
    summaryDetails->Setup(std::make_shared<MinigameSummaryScoreDetailsViewModel>(Context(), *scoring));
    OnRewardChanged();

    preysHandle = preys->AddUpdateListener([this](const PreyModels&) { OnPreysChanged(); });
    rewardHandle = reward->AddUpdateListener([this](const std::shared_ptr<IRewardModel>&) { OnRewardChanged(); });
    selectionHandle =
        selectedPray->AddUpdateListener([this](const std::shared_ptr<Model::PreyScoreModel>&) { OnSelectionChanged(); });
}

MinigameSummaryViewModel::~MinigameSummaryViewModel() {
    // The listeners capture this, while preys and selectedPray are handed out as shared pointers
    // and can outlive this object, so they must be removed here.
    preys->RemoveUpdateListener(preysHandle);
    reward->RemoveUpdateListener(rewardHandle);
    selectedPray->RemoveUpdateListener(selectionHandle);
}

MinigameSummaryViewModel::PreyModels MinigameSummaryViewModel::SelectionOrder(const PreyModels& list) {
    PreyModels ordered;
    for (const auto& p : list)
        if (p) ordered.push_back(p);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        // Each key decides only when the two records differ in it. A dead secondary prey with 50
        // points comes before a living primary one with 900, and a dead primary prey with 10
        // before both.
        if (a->IsDead() != b->IsDead()) return a->IsDead();
        if (a->IsPrimary() != b->IsPrimary()) return a->IsPrimary();
        return a->Score() > b->Score();
    });
    return ordered;
}

// Null records are dropped. Within one row a dead prey with 30 points still precedes a living one
// with 80.
MinigameSummaryViewModel::PreyModels MinigameSummaryViewModel::RowOrder(const PreyModels& list, bool primary) {
    PreyModels ordered;
    for (const auto& p : list)
        if (p && p->IsPrimary() == primary) ordered.push_back(p);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a->IsDead() != b->IsDead()) return a->IsDead();
        return a->Score() > b->Score();
    });
    return ordered;
}

// Builds one view model per record and reuses it in the rows, so an icon in a row and the entry in
// allPreys are the same object.
void MinigameSummaryViewModel::OnPreysChanged() {
    const PreyModels& list = preys->Value();
    PreyViewModels all;
    for (const auto& p : list)
        if (p) all.push_back(std::make_shared<PreyScoreViewModel>(Context(), p, selectedPray));
    // The view model of a record, by identity.
    const auto viewModelOf = [&](const std::shared_ptr<Model::PreyScoreModel>& model) {
        // The index counts non-null records only, to match how all was filled: for {A, null, B}, B
        // has index 1. OnSelectionChanged walks the list the same way, so change both together.
        std::size_t index = 0;
        for (const auto& p : list) {
            if (!p) continue;
            if (p == model) return all[index];
            ++index;
        }
        return std::shared_ptr<PreyScoreViewModel>();
    };
    const auto row = [&](bool primary) {
        PreyViewModels out;
        for (const auto& p : RowOrder(list, primary)) out.push_back(viewModelOf(p));
        return out;
    };
    int dead = 0, count = 0, primaryDead = 0, primaryCount = 0, secondaryDead = 0, secondaryCount = 0;
    for (const auto& p : list) {
        if (!p) continue;
        ++count;
        dead += p->IsDead();
        if (p->IsPrimary()) {
            ++primaryCount;
            primaryDead += p->IsDead();
        } else {
            ++secondaryCount;
            secondaryDead += p->IsDead();
        }
    }
    primaryPreys->Setup(row(true));
    secondaryPreys->Setup(row(false));
    // Moved only after both rows are built, because viewModelOf reads all by reference.
    allPreys->Setup(std::move(all));
    stageClearance->Setup(
        std::make_shared<ZEV::MVVM::ProgressViewModel>(Context(), static_cast<float>(dead), static_cast<float>(count)));
    killedZombieCountText->Setup(Engine::Format("{0}/{1}", dead, count));
    auto lockit = Context()->Get<Systems::ILockitSystem>();
    // Without a localisation system the key itself is the text; it has no placeholders, so no
    // counts appear in it.
    const auto text = [&](const char* key) { return lockit ? lockit->GetLockit(std::string(key)) : std::string(key); };
    primaryKillProgressText->Setup(FillCounts(text("killed_total_primary_killed"), primaryDead, primaryCount));
    secondaryKillProgressText->Setup(FillCounts(text("killed_total_secondary_killed"), secondaryDead, secondaryCount));
    // The view models were just replaced, so the current prey must be looked up again even if the
    // selected record is the same.
    OnSelectionChanged();
}

// Finds the selected record by pointer, not by content. No selection, or a record that is no
// longer in the list, gives a null current prey.
void MinigameSummaryViewModel::OnSelectionChanged() {
    const auto& selected = selectedPray->Value();
    std::shared_ptr<PreyScoreViewModel> found;
    if (selected) {
        std::size_t index = 0;
        for (const auto& p : preys->Value()) {
            if (!p) continue;
            if (p == selected) {
                found = allPreys->Value()[index];
                break;
            }
            ++index;
        }
    }
    currentPrey->Setup(std::move(found));
}

void MinigameSummaryViewModel::OnRewardChanged() {
    const auto& current = reward->Value();
    rewardsVisibleState->Setup(current ? "on" : "off");
    rewardViewModel->Setup(current ? std::make_shared<RewardViewModel>(Context(), *current) : nullptr);
}

void MinigameSummaryViewModel::UpdatePreys(PreyModels list) {
    preys->Setup(std::move(list));
    // Sorted only to pick the selection; preys itself keeps the order it was given. An empty list
    // clears the selection.
    const PreyModels ordered = SelectionOrder(preys->Value());
    selectedPray->Setup(ordered.empty() ? nullptr : ordered.front());
    auto players = Context()->Get<Systems::IPlayerSystem>();
    // The display is already up to date here, so a missing player system only skips the records.
    if (!players) return;
    for (const auto& p : preys->Value())
        if (p) players->UpdatePreyRecords(*p);
}

void MinigameSummaryViewModel::UpdateReward(std::shared_ptr<IRewardModel> value) {
    if (value)
        if (auto rewards = Context()->Get<IRewardSystem>()) rewards->RegisterReward(value);
    reward->Setup(std::move(value));
}

Engine::Task<> MinigameSummaryViewModel::OnCloseClicked() {
    // The claim takes frames and the window may go meanwhile: EndMinigame is reached on a live object.
    std::shared_ptr<TarskWindowViewModel<>> self = shared_from_this();
    if (audioFacade) audioFacade->UiElementSelected();
    // A copy of the pointer, which keeps this reward alive through the claim even if another one
    // is set meanwhile. With a reward but no reward system the method throws, and EndMinigame is
    // not reached.
    if (auto current = reward->Value()) {
        auto rewards = Context()->Get<IRewardSystem>();
        if (!rewards) throw Engine::NullReferenceException("MinigameSummaryViewModel: there is no reward system");
        Engine::Task<> claim = rewards->Claim(current->Id());
        co_await claim;
    }
    Engine::Task<> end = EndMinigame();
    co_await end;
}

} // namespace Tarsk::ViewModels
