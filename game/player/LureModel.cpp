/*
 * Copies a lure message into observables and keeps the seen flag in step with the stored
 * preferences.
 */
#include "game/player/LureModel.h"

#include "engine/app/Prefs.h"
#include "engine/base/Format.h"
#include "game/player/LureModelExtensions.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

LureModel::LureModel(const ::Lure& lure) {
    Update(lure);
}

void LureModel::Update(const ::Lure& lure) {
    id->Setup(lure.prey_id());
    level->Setup(lure.level());
    amount->Setup(lure.amount());
    // The key must be rebuilt before GetNew reads it, or the previous prey's flag would be loaded.
    newKey = Engine::Format(newKeyFormat, lure.prey_id());
    isNew->Setup(GetNew());
}

bool LureModel::GetNew() const {
    return Engine::Prefs::GetInt(newKey, 1) > 0;
}

void LureModel::SetNew(bool isNew) {
    Engine::Prefs::SetInt(newKey, isNew ? 1 : 0);
    // Reads the flag back, so watchers get what the preferences now hold.
    this->isNew->Setup(GetNew());
}

LureUpgradeAvailability LureModel::GetUpgradeAvailability(const std::shared_ptr<IContext>& context) const {
    return LureModelExtensions::GetUpgradeAvailability(*this, context);
}

} // namespace Tarsk::Systems
