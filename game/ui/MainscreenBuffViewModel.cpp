/*
 * Goes from the context to the player system, its player and that player's buffs, wraps each buff
 * in an element view model and publishes the finished list as one value.
 */
#include "game/ui/MainscreenBuffViewModel.h"

#include "engine/base/Exceptions.h"
#include "game/player/IPlayerSystem.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

MainscreenBuffViewModel::MainscreenBuffViewModel(std::shared_ptr<IContext> context) : TarskViewModel(context) {
    if (!context) throw Engine::NullReferenceException("MainscreenBuffViewModel: no context");
    auto players = context->Get<Systems::IPlayerSystem>();
    // No player system and no player both end as null here, so one check covers both.
    auto player = players ? players->Player() : nullptr;
    if (!player) throw Engine::NullReferenceException("MainscreenBuffViewModel: there is no player model");
    Elements elements;
    for (const auto& [id, buff] : player->Buffs()->Value())
        elements.push_back(std::make_shared<BuffElementViewModel>(context, buff));
    buffViewModels = std::make_shared<ZEV::MVVM::ModifiableValue<Elements>>(std::move(elements));
}

} // namespace Tarsk::ViewModels
