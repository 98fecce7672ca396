/*
 * Carries out the changes to a prey that involve more than one field or raise events. State
 * changes pass through one setter that filters repeats, and a lethal hit runs through it before
 * the death is announced.
 */
#include "minigame/flow/PreyModel.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "minigame/location/ChannelController.h"

namespace Tarsk::Model {

// Inside the initialisers `hp` is the parameter, not the member, so the prey starts with its
// current and maximum hit points equal.
PreyModel::PreyModel(int idNumber, std::shared_ptr<const ContentRecord> content, float hp, int score,
                     int stars, bool isPrimary, std::shared_ptr<PreyBlackboard> blackboard)
    : hp(std::make_shared<ZEV::MVVM::ModifiableValue<float>>(hp)), content(std::move(content)),
      idNumber(idNumber), isPrimary(isPrimary), maxHp(hp), score(score), stars(stars),
      blackboard(std::move(blackboard)) {}

const PreyModel::ContentRecord& PreyModel::Record() const {
    if (!content) throw Engine::NullReferenceException();
    return *content;
}

void PreyModel::SetState(PreyState value) {
    if (value == state) return;
    state = value;
    stateChanged.Invoke(*this);
}

// With 30 hit points left, a hit of 50 stores exactly 0, which IsDead compares against, and
// reports 50. Listeners of die already find the state Dead.
void PreyModel::TakeDamage(float damage) {
    if (IsDead()) return;
    hp->Setup(std::max(0.0f, hp->Value() - damage));
    damageTaken.Invoke(*this, damage);
    if (IsDead()) {
        SetState(PreyState::Dead);
        die.Invoke(*this);
    }
}

void PreyModel::Rush(const Engine::Vector3& target) {
    destination = target;
    SetState(PreyState::Rush);
    pathingType = Model::PathingType::Navigation;
}

void PreyModel::StaticRush() { SetState(PreyState::Rush); }

void PreyModel::SetKillParams(bool stealthKill, bool weakpointKill, int comboLevel, float time) {
    isStealthKill = stealthKill;
    isWeakpointKill = weakpointKill;
    killComboLevel = comboLevel;
    killTime = time;
}

} // namespace Tarsk::Model
