/*
 * Turns a hunt record into ready display values: it looks up the prey and its location by the prey
 * id, fetches the localised texts, wraps the icon names and sets up the stars. Create checks the
 * lookup first and answers a stale record with null, while the constructor throws on the same
 * condition. A press on the panel's command goes through OnOpenRanksWindow to OpenPreyRanking,
 * which adds the ranking window.
 */
#include "metagame/screens/profile/BestScoreViewModel.h"

#include <utility>

#include "core/base/AsyncDelegateCommand.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/context/ILockitSystem.h"
#include "metagame/screens/lures/LureCardViewModel.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/screens/ranking/RankingScreenView.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace {

using LocationContent = Systems::IContentSystem::Shared<Content::Model::Locations::LocationContentModel>;

// A null context ends in the same exception as a missing system, so callers may use the result
// unchecked.
std::shared_ptr<Systems::IContentSystem> ContentOf(const std::shared_ptr<IContext>& context) {
    auto content = context ? context->Get<Systems::IContentSystem>() : nullptr;
    if (!content) throw Engine::NullReferenceException("BestScoreViewModel: there is no IContentSystem");
    return content;
}

// The prey of the record and its location; either is none when the content lacks it.
std::pair<BestScoreViewModel::PreyContent, LocationContent> Records(const Systems::IContentSystem& content,
                                                                    const std::string& preyId) {
    auto prey = content.GetPreyContentModel(preyId);
    // An unknown prey, or one without a location id, skips this lookup and gives a null location.
    LocationContent location = prey && prey->locationId ? content.GetLocationContentModel(*prey->locationId) : nullptr;
    return {std::move(prey), std::move(location)};
}

// An absent entry still gives a source, holding an empty asset name, so neither icon pointer is
// null.
BestScoreViewModel::SpriteSource Picture(const std::optional<Content::Model::AssetBundleEntry>& entry) {
    return std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(entry ? entry->assetName : std::string());
}

} // namespace

BestScoreViewModel::BestScoreViewModel(std::shared_ptr<IContext> context, const Systems::HuntedPreyModel& record)
    : TarskViewModel(context) {
    auto content = ContentOf(context);
    auto lockit = context->Get<Systems::ILockitSystem>();
    if (!lockit) throw Engine::NullReferenceException("BestScoreViewModel: there is no ILockitSystem");
    auto [preyRecord, location] = Records(*content, record.PreyId());
    if (!preyRecord || !location) throw Engine::KeyNotFoundException(record.PreyId());
    prey = std::move(preyRecord);

    score = Engine::ToString(record.Score());
    rarity = lockit->GetLockit(LureCardViewModel::GetRarityKey(prey->rarity));
    preyTitle = lockit->GetLockit(prey->titleId);
    locationTitle = lockit->GetLockit(location->TitleId);
    preyIcon = Picture(prey->iconPrey);
    locationIcon = Picture(location->iconAssetBundle);
    auto model = content->Content();
    // Missing settings give a maximum of 0, while the record's own star count is passed on
    // unchanged.
    const int maxStars = model && model->settings ? model->settings->preysMaxStars : 0;
    stars = std::make_shared<Systems::StarsViewModel>(context, maxStars, record.Stars());

    auto gate = Parts::Gate(Context());
    // commands is the last member declared, so it is destroyed before prey, which the handler
    // reads.
    openRanksWindowCommand =
        commands.Make<std::shared_ptr<const void>>(gate, this, &BestScoreViewModel::OnOpenRanksWindow, false);
}

// Makes the same lookup as the constructor, so the constructor's check for a missing prey or
// location is already met when it runs. A missing content or lockit system still throws.
std::shared_ptr<BestScoreViewModel> BestScoreViewModel::Create(const std::shared_ptr<IContext>& context,
                                                               const Systems::HuntedPreyModel& record) {
    auto [prey, location] = Records(*ContentOf(context), record.PreyId());
    if (!prey || !location) {
        Engine::Debug::LogWarning("BestScoreViewModel.Create: the content has no prey or no location for prey " +
                                  record.PreyId());
        return nullptr;
    }
    return std::make_shared<BestScoreViewModel>(context, record);
}

// Static, so another view model can open the ranking with itself as owner. The context and the id
// are taken by value so that they live in the coroutine's frame and not with the caller.
Engine::Task<> BestScoreViewModel::OpenPreyRanking(TarskViewModel& owner, std::shared_ptr<IContext> context,
                                                   std::optional<std::string> preyId) {
    // The owner is read only before the first wait.
    auto ranking = std::make_shared<Code::Metagame::States::RankingScreen::RankingScreenViewModel>(std::move(context), std::nullopt, std::move(preyId));
    using Window = Code::Metagame::States::RankingScreen::RankingScreenView;
    Engine::Task<Engine::Ref<Window>> opening = owner.AddWindow<Window>(std::move(ranking));
    co_await opening;
}

// Passes the inner task on without waiting itself; prey is set here because the constructor throws
// otherwise.
Engine::Task<> BestScoreViewModel::OnOpenRanksWindow(std::shared_ptr<const void>) {
    return OpenPreyRanking(*this, Context(), prey->id);
}

} // namespace Tarsk::ViewModels
