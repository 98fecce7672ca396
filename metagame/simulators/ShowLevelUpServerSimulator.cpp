/*
 * Builds a fixed level-up notice, carrying a currency reward and one booster, and delivers it
 * through the simulator's asynchronous event.
 */
#include "metagame/simulators/ShowLevelUpServerSimulator.h"

namespace Tarsk::Code::Simulator {

void ShowLevelUpServerSimulator::SendLevelUp() {
    ::LevelUpInfo info;
    info.set_level(3);
    *info.mutable_reward() = CreateCurrencyReward(10, 1);
    // Has to follow the assignment of the whole reward, which replaces anything already stored
    // there and would drop the booster.
    auto* booster = info.mutable_reward()->add_boosters();
    booster->set_booster_id("sample_booster");
    auto* soft = booster->add_currencies();
    soft->set_currency(::SC);
    soft->set_amount(99);
    auto* hard = booster->add_currencies();
    hard->set_currency(::HC);
    hard->set_amount(8);
    auto* card = booster->add_drawn_cards();
    card->set_prey_id("zombie_big");
    card->set_amount(8);
    SendAsynchronousMessage(info);
}

} // namespace Tarsk::Code::Simulator

// The stored fields of ShowLevelUpServerSimulator's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Simulator::ShowLevelUpServerSimulator, Systems::BaseServerSimulator)
