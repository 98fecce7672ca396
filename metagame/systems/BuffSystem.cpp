#include "metagame/systems/BuffSystem.h"

#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "game/content/IContentSystem.h"
#include "game/context/IContext.h"
#include "game/debug/DebugCommands.h"

namespace Tarsk::Systems {

namespace {

std::string BuffText(::Buff buff) {
    const std::string& name = ::Buff_Name(buff);
    return name.empty() ? std::to_string(static_cast<int>(buff)) : name;
}

void RegisterDebugCommand() {
    static const bool registered = [] {
        DebugCommandParameter buffs;
        buffs.enumNames = std::vector<std::string>{"Radar", "Precision", "Threat", "Clone", "Luck"};
        DebugCommandRegistry::Register(DebugCommandRegistry::Instance<BuffSystem>(
            "add_buff", "add buffs to the player", "Add", std::type_index(typeid(IBuffSystem)), false, {},
            {buffs, DebugCommandParameter::Plain()}));
        return true;
    }();
    (void)registered;
}

} // namespace

void BuffSystem::DeclareFields(Engine::FieldList<BuffSystem>& f) {
    f.Method("Add", &BuffSystem::Add);
}

Engine::Task<> BuffSystem::InitImpl() {
    RegisterDebugCommand();
    auto context = Context();
    connection = context ? context->Get<IConnectionSystem>() : nullptr;
    co_return;
}

void BuffSystem::Load(std::shared_ptr<Model::IPlayerModel> model) {
    player = std::move(model);
}

Model::IPlayerModel& BuffSystem::Player() const {
    if (!player)
        throw Engine::NullReferenceException("BuffSystem: there is no player model (Load has not run)");
    return *player;
}

std::shared_ptr<IBuffModel> BuffSystem::BuffModel(::Buff buff) const {
    const auto& buffs = Player().Buffs()->Value();
    const auto found = buffs.find(buff);
    if (found == buffs.end() || !found->second)
        throw Engine::KeyNotFoundException("The given key '" + BuffText(buff) +
                                           "' was not present in the dictionary.");
    return found->second;
}

std::shared_ptr<IConnectionSystem> BuffSystem::Connection() const {
    if (!connection)
        throw Engine::NullReferenceException(
            "BuffSystem: there is no connection system (set-up has not run)");
    return connection;
}

Engine::Task<> BuffSystem::Equip(::Buff buff) {
    auto self = shared_from_this();
    if (BuffModel(buff)->Amount()->Value() == 0) co_return;
    Player().SetBuffEquipped(buff, true);
    ::SetBuffEquippedRequest request;
    request.set_buff(buff);
    request.set_equipped(true);
    auto sending = Connection()->SendRequestAsync<::SetBuffEquippedReply>(request);
    co_await sending;
}

Engine::Task<> BuffSystem::Unequip(::Buff buff) {
    auto self = shared_from_this();
    BuffModel(buff);
    Player().SetBuffEquipped(buff, false);
    ::SetBuffEquippedRequest request;
    request.set_buff(buff);
    request.set_equipped(false);
    auto sending = Connection()->SendRequestAsync<::SetBuffEquippedReply>(request);
    co_await sending;
}

void BuffSystem::Consume() {
    // A copy: a model's change may replace the dictionary's value.
    const auto buffs = Player().Buffs()->Value();
    for (const auto& [buff, model] : buffs) {
        if (!model || !model->Equipped()->Value()) continue;
        model->ChangeAmount(model->Amount()->Value() - 1);
    }
}

std::int32_t BuffSystem::GetAmountOfBuff(::Buff buff) const {
    return BuffModel(buff)->Amount()->Value();
}

std::shared_ptr<const Content::Model::Mocks::BuffContentModel> BuffSystem::GetContent(::Buff buff) const {
    auto context = Context();
    auto contentSystem = context ? context->Get<IContentSystem>() : nullptr;
    if (!contentSystem) throw Engine::NullReferenceException("BuffSystem.Get: there is no content system");
    auto content = contentSystem->Content();
    if (!content || !content->buffs)
        throw Engine::KeyNotFoundException("The given key '" + BuffText(buff) +
                                           "' was not present in the dictionary.");
    const auto found = content->buffs->find(buff);
    if (found == content->buffs->end())
        throw Engine::KeyNotFoundException("The given key '" + BuffText(buff) +
                                           "' was not present in the dictionary.");
    if (!found->second) return nullptr;
    // Shares the content model's ownership, as the content system's look-ups do.
    return std::shared_ptr<const Content::Model::Mocks::BuffContentModel>(content, found->second.get());
}

void BuffSystem::Add(::Buff buff, int amount) {
    BuffModel(buff);
    Player().AddBuff(buff, amount);
    ::GibBuffRequest request;
    request.set_buff(buff);
    request.set_amount(amount);
    Connection()->SendRequestAsync<::GibBuffReply>(request).Forget();
}

} // namespace Tarsk::Systems
