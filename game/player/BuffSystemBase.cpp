/*
 * Looks up buffs in the player model and in the content, and uses up the equipped ones. Load has
 * to supply a player model before BuffModel, GetAmountOfBuff or Consume is called, because they go
 * through Player, which throws without one. GetContent depends on the context's content system
 * instead. The owner string serves only to name the system in exception messages.
 */
#include "game/player/BuffSystemBase.h"

#include "engine/base/Exceptions.h"
#include "game/content/IContentSystem.h"
#include "game/context/IContext.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

BuffSystemBase::BuffSystemBase(std::string owner) : owner(std::move(owner)) {}

void BuffSystemBase::Missing(::Buff buff) {
    const std::string& name = ::Buff_Name(buff);
    std::string message = "The given key '";
    // Buff_Name gives an empty string for a number the enum does not define, so the number itself
    // is shown: an undefined 99 would read "The given key '99' was not present in the dictionary."
    message += name.empty() ? std::to_string(static_cast<int>(buff)) : name;
    message += "' was not present in the dictionary.";
    throw Engine::KeyNotFoundException(message);
}

void BuffSystemBase::Load(std::shared_ptr<Model::IPlayerModel> model) { player = std::move(model); }

Model::IPlayerModel& BuffSystemBase::Player() const {
    if (!player) {
        std::string message = owner;
        message += ": there is no player model (Load has not run)";
        throw Engine::NullReferenceException(message);
    }
    return *player;
}

std::shared_ptr<IBuffModel> BuffSystemBase::BuffModel(::Buff buff) const {
    const auto& buffs = Player().Buffs()->Value();
    const auto found = buffs.find(buff);
    // A null entry counts as absent, so callers never get a null model. Missing always throws,
    // which is why the iterator can be used below.
    if (found == buffs.end() || !found->second) Missing(buff);
    return found->second;
}

void BuffSystemBase::Consume() {
    // A copy: a model's change may replace the dictionary's value.
    const auto buffs = Player().Buffs()->Value();
    for (const auto& [buff, model] : buffs) {
        // Buffs that are not equipped keep their amount.
        if (!model || !model->Equipped()->Value()) continue;
        // An equipped buff with amount 3 goes to 2. One with amount 1 goes to 0, where
        // BuffModel::ChangeAmount also unequips it, so the next Consume passes over it.
        model->ChangeAmount(model->Amount()->Value() - 1);
    }
}

std::int32_t BuffSystemBase::GetAmountOfBuff(::Buff buff) const { return BuffModel(buff)->Amount()->Value(); }

std::shared_ptr<const Content::Model::Mocks::BuffContentModel> BuffSystemBase::GetContent(::Buff buff) const {
    auto context = Context();
    auto contentSystem = context ? context->Get<IContentSystem>() : nullptr;
    if (!contentSystem) {
        std::string message = owner;
        message += ".Get: there is no content system";
        throw Engine::NullReferenceException(message);
    }
    auto content = contentSystem->Content();
    // Content that is not loaded, or has no buff table, is reported as a missing key too.
    if (!content || !content->buffs) Missing(buff);
    const auto found = content->buffs->find(buff);
    if (found == content->buffs->end()) Missing(buff);
    // A key that is present with an empty record gives null rather than an exception, so callers
    // have to check the result.
    if (!found->second) return nullptr;
    // Shares the content model's ownership, as the content system's look-ups do.
    return std::shared_ptr<const Content::Model::Mocks::BuffContentModel>(content, found->second.get());
}

} // namespace Tarsk::Systems
