/*
 * Keeps what the hunt's systems need to know about one prey and tells them when it is hurt,
 * changes state or dies. Damage enters through TakeDamage, which lowers the hit points and may
 * lead to the Dead state; the rush phase enters through Rush or StaticRush. Scoring reads the
 * score and content values after a hit and writes the kill record back. The remaining setters
 * store their value and notify nobody.
 */
#pragma once
// The state of one prey during one hunt: hit points, behaviour flags, movement, channel and the record
// of its kill. The content values are read through the content record on every access.
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/content/PreyContentModel.h"
#include "game/player/PathModel.h"
#include "game/player/PreyState.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "minigame/flow/PreyBlackboard.h"

namespace Tarsk::Controllers {
// Declared only, as this header just names it through Ref; the source file includes the full type.
class ChannelController;
}

namespace Tarsk::Model {

// How the prey finds its way. A new prey has None, and Rush switches it to Navigation.
enum class PathingType { None = 0, Path = 1, Navigation = 2 };

// Owns the prey's hit points and shares its content record and blackboard. PreyState is used as a
// set of flags: SetState replaces the whole set, so a caller that wants to add a flag combines it
// with State() first, as the rush phase does for Scream.
class PreyModel {
public:
    using ContentRecord = Content::Model::Animals::PreyContentModel;
    using PreyTags = Content::Model::Animals::PreyTags;

    PreyModel(int idNumber, std::shared_ptr<const ContentRecord> content, float hp, int score, int stars,
              bool isPrimary, std::shared_ptr<PreyBlackboard> blackboard);
    // A copy would share the hit point object with the original, so damage to one would hurt both.
    PreyModel(const PreyModel&) = delete;
    PreyModel& operator=(const PreyModel&) = delete;

    // Raised at the hit that brings the hit points to 0, after damageTaken and stateChanged.
    Engine::Event<PreyModel&> die;
    // With the damage asked for, not the amount removed.
    Engine::Event<PreyModel&, float> damageTaken;
    // Carries no previous state; State() already returns the new one when listeners run.
    Engine::Event<PreyModel&> stateChanged;

    // Handed out as the observable interface; the class itself changes the value only in
    // TakeDamage. Holders keep the value alive even after the prey model is gone.
    std::shared_ptr<ZEV::MVVM::IObservableValue<float>> Hp() const { return hp; }
    const std::shared_ptr<const ContentRecord>& Content() const { return content; }
    // Affects the values read through the record from the next access on. Hit points, score and
    // stars were passed to the constructor separately and stay as they are.
    void SetContent(std::shared_ptr<const ContentRecord> value) { content = std::move(value); }
    int IdNumber() const { return idNumber; }
    void SetIdNumber(int value) { idNumber = value; }
    bool IsPrimary() const { return isPrimary; }
    void SetIsPrimary(bool value) { isPrimary = value; }
    float MaxHp() const { return maxHp; }
    // Leaves the current hit points alone, even where they exceed the new maximum.
    void SetMaxHp(float value) { maxHp = value; }
    int Score() const { return score; }
    void SetScore(int value) { score = value; }
    int Stars() const { return stars; }
    void SetStars(int value) { stars = value; }
    const std::shared_ptr<PreyBlackboard>& Blackboard() const { return blackboard; }
    void SetBlackboard(std::shared_ptr<PreyBlackboard> value) { blackboard = std::move(value); }
    const Engine::Vector3& Destination() const { return destination; }
    void SetDestination(const Engine::Vector3& value) { destination = value; }
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value; }
    bool IsMoving() const { return isMoving; }
    void SetIsMoving(bool value) { isMoving = value; }
    // The type is written with its namespace because this method hides the plain name inside the
    // class.
    Model::PathingType PathingType() const { return pathingType; }
    void SetPathingType(Model::PathingType value) { pathingType = value; }
    PreyState State() const { return state; }
    // Raises stateChanged only when the value differs.
    void SetState(PreyState value);
    const std::shared_ptr<PathModel>& Path() const { return path; }
    void SetPath(std::shared_ptr<PathModel> value) { path = std::move(value); }
    // Independent of the channel itself: SetChannel does not touch this flag.
    bool ChannelChanged() const { return channelChanged; }
    void SetChannelChanged(bool value) { channelChanged = value; }
    // Can be empty: a prey may be left without a spot, and the rush phase then uses the prey's own
    // position as the destination.
    const Engine::Ref<Controllers::ChannelController>& Channel() const { return channel; }
    void SetChannel(Engine::Ref<Controllers::ChannelController> value) { channel = std::move(value); }
    bool IsStealthKill() const { return isStealthKill; }
    void SetIsStealthKill(bool value) { isStealthKill = value; }
    bool IsWeakpointKill() const { return isWeakpointKill; }
    void SetIsWeakpointKill(bool value) { isWeakpointKill = value; }
    int TotalWeakPointHits() const { return totalWeakPointHits; }
    void SetTotalWeakPointHits(int value) { totalWeakPointHits = value; }
    // Index of the combo level in force before the kill added its charges; -1 means that no level
    // had been reached.
    int KillComboLevel() const { return killComboLevel; }
    void SetKillComboLevel(int value) { killComboLevel = value; }
    float KillTime() const { return killTime; }
    void SetKillTime(float value) { killTime = value; }

    // Set by the rush phase when it picked a scream for this prey.
    bool AlertPlayed = false;

    // Read through the content record (NullReferenceException without one).
    const std::optional<std::string>& Id() const { return Record().id; }
    float SlowDownPercentOnHit() const { return Record().slowDownPercentOnHit; }
    float SlowDownOnHitDuration() const { return Record().slowDownOnHitDuration; }
    float MinForceForFullFlinch() const { return Record().minForceForFullFlinch; }
    float MinStaggerForStun() const { return Record().minStaggerForStun; }
    float StaggerDrainPerSecond() const { return Record().staggerDrainPerSecond; }
    float StunDuration() const { return Record().stunDuration; }
    float Damage() const { return Record().damage; }
    float ProjectileSpeed() const { return Record().projectileSpeed; }
    float StaticRangedMinIdleBetweenAttacks() const { return Record().staticRangedMinIdleBetweenAttacks; }
    float StaticRangedMaxIdleBetweenAttacks() const { return Record().staticRangedMaxIdleBetweenAttacks; }
    float WeakPointHitReceivedDamageModifier() const { return Record().weakPointHitReceivedDamageModifier; }
    float StealthMovementSpeedIfNotOnAnimation() const { return Record().stealthMovementSpeedIfNotOnAnimator; }
    float RushMovementSpeedIfNotOnAnimation() const { return Record().rushMovementSpeedIfNotOnAnimator; }
    PreyTags Tags() const { return Record().tags; }

    // The hit points are exactly 0.
    bool IsDead() const { return hp->Value() == 0; }
    // Nothing on a dead prey; otherwise lowers the hit points (never below 0), raises damageTaken and,
    // at 0, makes the state Dead alone and raises die.
    void TakeDamage(float damage);
    // Heads for `target` by navigation, in the Rush state alone.
    void Rush(const Engine::Vector3& target);
    // The Rush state alone; nothing else changes.
    void StaticRush();
    // Scoring calls this for weak point hits the prey survives; the killing hit is recorded by
    // SetKillParams instead.
    void TrackWeakPointHit() { ++totalWeakPointHits; }
    // Stores the four values of the kill record together. It raises no event and does not check
    // that the prey is dead.
    void SetKillParams(bool stealthKill, bool weakpointKill, int comboLevel, float time);

private:
    // The one place that checks for a missing record, so the getters above need no check of their
    // own. Content() bypasses it and may return null.
    const ContentRecord& Record() const;

    std::shared_ptr<ZEV::MVVM::ModifiableValue<float>> hp;
    std::shared_ptr<const ContentRecord> content;
    int idNumber = 0;
    bool isPrimary = false;
    float maxHp = 0;
    int score = 0;
    int stars = 0;
    std::shared_ptr<PreyBlackboard> blackboard;
    Engine::Vector3 destination{};
    float stoppingDistance = 0;
    bool isMoving = false;
    Model::PathingType pathingType = Model::PathingType::None;
    // Starts value-initialised, with no flag set by this class.
    PreyState state{};
    std::shared_ptr<PathModel> path;
    bool channelChanged = false;
    Engine::Ref<Controllers::ChannelController> channel;
    bool isStealthKill = false;
    bool isWeakpointKill = false;
    int totalWeakPointHits = 0;
    int killComboLevel = 0;
    float killTime = 0;
};

} // namespace Tarsk::Model
