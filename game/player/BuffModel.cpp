/*
 * Keeps one buff's amount and equipped flag as observable values beside its read-only content,
 * which the constructor checks so that the getters can dereference it without a test.
 */
#include "game/player/BuffModel.h"

#include <utility>

#include "engine/base/Exceptions.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

BuffModel::BuffModel(std::shared_ptr<const ::Tarsk::Content::Model::Mocks::BuffContentModel> contentModel)
    : contentModel(std::move(contentModel)) {
    // Needs this->, because the parameter of the same name has been moved from and is now null.
    if (!this->contentModel)
        throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'contentModel')");
}

void BuffModel::ChangeAmount(int newAmount) {
    if (newAmount == 0) SetEquipped(false);
    amount->Setup(newAmount);
}

void BuffModel::Update(const ::BuffInfo& info) { amount->Setup(info.amount()); }

} // namespace Tarsk::Systems
