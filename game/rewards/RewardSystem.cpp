/*
 * Keeps registered rewards by id and pays them out to the player. Claim takes a Granted reward,
 * applies its items, opening boosters recursively, then announces its xp and marks it Claimed.
 * ShowAndClaim only opens the claim window and waits for it to close; the payout is left to the
 * window's claim button. Statuses on the reward and on its items guard against granting twice.
 * Initialization also subscribes RewardItemGenerator to content loads, which it needs for booster
 * descriptions.
 */
#include "game/rewards/RewardSystem.h"

#include "game/rewards/ClaimRewardsWindow.h"
#include "game/ui/IWindowSystem.h"

#include <string>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "game/content/ContentLoadedSignal.h"
#include "game/content/IContentSystem.h"
#include "game/context/IContext.h"
#include "game/player/PlayerModel.h"
#include "game/rewards/RewardItemGenerator.h"
#include "messages/EnumNames.h"

namespace Tarsk {

// A second reward with the same id replaces the first, so rewards that share id -1 cannot be held
// together.
void RewardSystem::RegisterReward(std::shared_ptr<IRewardModel> reward) {
    if (!reward) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'reward')");
    const std::int64_t id = reward->Id();
    rewards[id] = std::move(reward);
}

std::shared_ptr<IRewardModel> RewardSystem::GetReward(std::int64_t id) const {
    auto found = rewards.find(id);
    return found == rewards.end() ? nullptr : found->second;
}

Engine::Task<> RewardSystem::InitImpl() {
    auto baseStep = System::InitImpl();
    co_await baseStep;
    if (auto context = Context())
        context->Signals().Get<Systems::ContentLoadedSignal>()->AddListener(
            &RewardItemGenerator::SetupContent);
}

Engine::Task<> RewardSystem::Claim(std::int64_t id) {
    const auto reward = GetReward(id);
    if (!reward || reward->Status() != RewardStatus::Granted) co_return;
    const auto context = Context();
    const auto players = context ? context->Get<Systems::IPlayerSystem>() : nullptr;
    const auto player = players ? players->Player() : nullptr;
    // Checked before anything is applied, so a claim that fails here leaves the reward Granted and
    // it can be claimed again once a player is loaded.
    if (!player) {
        std::string message = "RewardSystem.Claim: no loaded player to claim reward ";
        message += std::to_string(id);
        message += " into";
        throw Engine::InvalidOperationException(message);
    }
    // The reward turns Claimed last, after its items; if applying them throws midway, it stays
    // Granted and a repeated claim skips the items already marked.
    ApplyRewardToPlayer(*reward, *players, *player);
    AnnounceXp(reward->XP());
    reward->SetStatus(RewardStatus::Claimed);
}

Engine::Task<> RewardSystem::ShowAndClaim(std::int64_t id) {
    std::shared_ptr<IRewardModel> reward = GetReward(id);
    if (!reward || reward->Status() != RewardStatus::Granted) co_return;
    std::shared_ptr<IContext> context = Context();
    auto windows = context ? context->Get<Systems::IWindowSystem>() : nullptr;
    if (!windows) throw Engine::NullReferenceException("RewardSystem.ShowAndClaim: there is no window system");
    // The claim is the window's claim button's, through IRewardSystem.Claim.
    auto model = std::make_shared<ViewModels::ClaimRewardsViewModel>(context, reward);
    Engine::Task<Engine::Ref<Views::ClaimRewardsView>> opening = windows->OverlayWindow<Views::ClaimRewardsView>(model);
    Engine::Ref<Views::ClaimRewardsView> window = co_await opening;
    if (!window) co_return;
    Engine::Task<> closing = window->WaitForClose();
    co_await closing;
}

// Rewards are claimed one after another, so an id listed twice finds its reward already Claimed
// the second time and does nothing. An exception ends the loop with the later ids unclaimed. The
// list is taken by value because the coroutine still reads it after suspending.
Engine::Task<> RewardSystem::Claim(std::vector<std::int64_t> ids) {
    for (const std::int64_t id : ids) {
        auto claim = Claim(id);
        co_await claim;
    }
}

Engine::Task<> RewardSystem::ShowAndClaim(std::vector<std::int64_t> ids) {
    // Waiting for each window to close before the next id keeps the claim windows from stacking
    // up.
    for (const std::int64_t id : ids) {
        auto shown = RewardSystem::ShowAndClaim(id);
        co_await shown;
    }
}

void RewardSystem::ApplyRewardToPlayer(const IRewardModel& reward, Systems::IPlayerSystem& players,
                                       Model::IPlayerModel& player) {
    ApplyItemsToPlayer(reward.Items(), players, player);
}

void RewardSystem::ApplyItemsToPlayer(const std::vector<std::shared_ptr<IRewardItemModel>>& items,
                                      Systems::IPlayerSystem& players, Model::IPlayerModel& player) {
    for (const auto& item : items) {
        if (!item) continue;
        // A booster's contents are visited even when the booster itself is already Claimed, since
        // the inner items are judged by their own status. A Claimed booster holding one Granted
        // and one Claimed lure still pays out the Granted one.
        if (item->ItemType() == RewardItemType::BoosterItem) {
            if (auto booster = std::dynamic_pointer_cast<IBoosterRewardItemModel>(item))
                ApplyItemsToPlayer(booster->Items(), players, player);
            if (item->Status() != RewardStatus::Claimed) item->SetStatus(RewardStatus::Claimed);
            continue;
        }
        if (item->Status() == RewardStatus::Claimed) continue;
        item->SetStatus(RewardStatus::Claimed);
        ApplyItem(*item, players, player);
    }
}

void RewardSystem::ApplyItem(IRewardItemModel& item, Systems::IPlayerSystem& players,
                             Model::IPlayerModel& player) {
    const std::string id = item.ItemId().value_or(std::string());
    switch (item.ItemType()) {
    case RewardItemType::SC:
        players.AddSoftCurrency(item.Amount().Value());
        break;
    case RewardItemType::HC:
        players.AddHardCurrency(item.Amount().Value());
        break;
    case RewardItemType::Lure:
        player.AddLure(id, item.Amount().Value());
        break;
    case RewardItemType::PreyTokens:
        players.AddPreyToken(id, item.Amount().Value());
        break;
    case RewardItemType::WeaponTokens:
        players.AddWeaponToken(id, item.Amount().Value());
        break;
    case RewardItemType::Buffs:
        // The id is the buff's enum name; one that matches no buff adds nothing.
        if (const auto buff = Messages::EnumFromName<::Buff>(id))
            player.AddBuff(*buff, item.Amount().Value());
        break;
    case RewardItemType::VanityItem: {
        const auto context = Context();
        const auto content = context ? context->Get<Systems::IContentSystem>() : nullptr;
        if (!content) {
            Engine::Debug::LogWarning("RewardSystem.Claim: no content system to look vanity item '" + id +
                                      "' up in");
            break;
        }
        // The record supplies the type that AddVanityItem needs, so an id without a record adds
        // nothing. The record's own id is preferred, with the item's id as the fallback.
        if (const auto vanity = content->GetVanityItemContentModel(id))
            player.AddVanityItem(vanity->id.value_or(id), vanity->type);
        break;
    }
    default:
        break; // boosters are opened by the caller; rarity placeholders give nothing
    }
}

void RewardSystem::AnnounceXp(std::int32_t xp) {
    if (xp == 0) return;
    if (auto context = Context()) context->Signals().Get<Model::XpGainedSignal>()->Dispatch(xp);
}

} // namespace Tarsk
