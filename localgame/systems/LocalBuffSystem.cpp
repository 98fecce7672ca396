#include "localgame/systems/LocalBuffSystem.h"

#include "game/content/IContentSystem.h"
#include "game/context/IContext.h"

namespace Tarsk::Systems {

namespace {
std::string BuffText(::Buff buff) {
    const std::string& name = ::Buff_Name(buff);
    return name.empty() ? std::to_string(static_cast<int>(buff)) : name;
}
[[noreturn]] void Missing(::Buff buff) {
    throw Engine::KeyNotFoundException("The given key '" + BuffText(buff) + "' was not present in the dictionary.");
}
} // namespace

void LocalBuffSystem::Load(std::shared_ptr<Model::IPlayerModel> model) { player = std::move(model); }

Model::IPlayerModel& LocalBuffSystem::Player() const {
    if (!player) throw Engine::NullReferenceException("LocalBuffSystem: there is no player model (Load has not run)");
    return *player;
}

std::shared_ptr<IBuffModel> LocalBuffSystem::BuffModel(::Buff buff) const {
    const auto& buffs = Player().Buffs()->Value();
    const auto found = buffs.find(buff);
    if (found == buffs.end() || !found->second) Missing(buff);
    return found->second;
}

Engine::Task<> LocalBuffSystem::Equip(::Buff buff) {
    BuffModel(buff)->SetEquipped(true);
    return Engine::Task<>::CompletedTask();
}

Engine::Task<> LocalBuffSystem::Unequip(::Buff buff) {
    BuffModel(buff)->SetEquipped(false);
    return Engine::Task<>::CompletedTask();
}

void LocalBuffSystem::Consume() {
    // A copy: a model's change may replace the dictionary's value.
    const auto buffs = Player().Buffs()->Value();
    for (const auto& [buff, model] : buffs) {
        if (!model || !model->Equipped()->Value()) continue;
        model->ChangeAmount(model->Amount()->Value() - 1);
    }
}

std::int32_t LocalBuffSystem::GetAmountOfBuff(::Buff buff) const { return BuffModel(buff)->Amount()->Value(); }

std::shared_ptr<const Content::Model::Mocks::BuffContentModel> LocalBuffSystem::GetContent(::Buff buff) const {
    BuffModel(buff);
    auto context = Context();
    auto contentSystem = context ? context->Get<IContentSystem>() : nullptr;
    if (!contentSystem) throw Engine::NullReferenceException("LocalBuffSystem.Get: there is no content system");
    auto content = contentSystem->Content();
    if (!content || !content->buffs) Missing(buff);
    const auto found = content->buffs->find(buff);
    if (found == content->buffs->end()) Missing(buff);
    if (!found->second) return nullptr;
    return std::shared_ptr<const Content::Model::Mocks::BuffContentModel>(content, found->second.get());
}

} // namespace Tarsk::Systems
