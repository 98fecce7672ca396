/*
 * Produces the hunt button's text by putting the localised title of a prey into a localised
 * template, with the equipped lure's id as the key to that prey. The text is watched on the
 * equipped lure, and the click command is passed through unchanged.
 */
#include "game/ui/MainscreenHuntViewModel.h"

#include "engine/base/Exceptions.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/player/IPlayerSystem.h"

namespace Tarsk::ViewModels {

MainscreenHuntViewModel::MainscreenHuntViewModel(std::shared_ptr<IContext> context, Command clickedCommand)
    : TarskViewModel(context), clicked(std::move(clickedCommand)) {
    if (!context) throw Engine::NullReferenceException("MainscreenHuntViewModel: no context");
    auto lockit = context->Get<Systems::ILockitSystem>();
    auto content = context->Get<Systems::IContentSystem>();
    auto players = context->Get<Systems::IPlayerSystem>();
    auto player = players ? players->Player() : nullptr;
    if (!lockit || !content || !player)
        throw Engine::NullReferenceException("MainscreenHuntViewModel: needs the lockit and content systems and a player");

    huntText = Watch(
        [lockit, content](const std::shared_ptr<Systems::ILureModel>& lure) {
            std::string text = lockit->GetLockit(std::string("hunt_target"));
            std::string target;
            // No lure, a lure without an id and an id without prey content all leave the target
            // empty, which removes the placeholder from the text.
            const std::optional<std::string> preyId = lure ? lure->Id()->Value() : std::nullopt;
            if (auto prey = preyId ? content->GetPreyContentModel(*preyId) : nullptr)
                target = lockit->GetLockit(prey->titleId);
            const std::string placeholder = "{:target}";
            // Searching resumes after the inserted target, so a target that itself held the
            // placeholder could not loop forever. In "Hunt {:target}!" with "Fox", the match at 5
            // is replaced and the search goes on from 8.
            for (std::size_t at = text.find(placeholder); at != std::string::npos;
                 at = text.find(placeholder, at + target.size()))
                text.replace(at, placeholder.size(), target);
            return text;
        },
        player->EquippedLure());
}

} // namespace Tarsk::ViewModels
