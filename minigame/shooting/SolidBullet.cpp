/*
 * Translates a physical collision into the same kind of hit record that a raycast weapon makes. A
 * prey is told of the hit first, with the contact point and stagger force, then the damage is
 * worked out from the weapon model. The bullet sticks if its model says so, and the impact event
 * comes last, whether or not a prey was struck.
 */
#include "minigame/shooting/SolidBullet.h"

#include "engine/scene/SceneObject.h"
#include "game/context/TagsAndLayers.h"
#include "minigame/prey/PreyController.h"
#include "minigame/shooting/WeaponController.h"

namespace Tarsk::Controllers {

void SolidBullet::OnCollision(const Engine::Collision& collision) {
    using Utils::TagsAndLayers;
    const Engine::Vector3 direction = (-collision.relativeVelocity()).normalized();
    // Stays null unless a prey is struck, so listeners must expect a missing list. Otherwise it
    // points to the member list, which the next prey hit overwrites.
    const std::vector<Systems::ShootInfo>* reported = nullptr;
    const auto collider = collision.collider();
    const auto object = collision.sceneObject();
    const bool ignored = object && object->layer() == TagsAndLayers::IgnoreBullets();
    if (collider && !ignored && collider->sceneObject()->layer() == TagsAndLayers::PreyLayer()) {
        if (auto prey = collider->GetComponentInParent<PreyController>()) {
            const bool hitWeakPoint = collider->CompareTag(TagsAndLayers::WeakPointTag);
            prey->OnHit(collision.GetContact(0).point, direction, collision.rigidbody(), model ? model->StaggerForce() : 0);
            hits.clear();
            Systems::ShootInfo info;
            info.success = true;
            info.prey = prey;
            info.damage = WeaponController::DamageOf(model.get(), *prey, hitWeakPoint);
            info.hitInfo.hitWeakPoint = hitWeakPoint;
            hits.push_back(info);
            reported = &hits;
        }
    }
    // Sticking depends on the struck rigidbody and not on a prey hit. It comes before the event,
    // so listeners find the bullet already attached.
    if (model && model->PostImpactBehaviour() == Content::Model::Weapons::PostImpactBehaviourType::Stick &&
        collision.rigidbody())
        Stick(collision.rigidbody());
    onImpact.Invoke(reported, Self());
}

} // namespace Tarsk::Controllers

// The stored fields of SolidBullet's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::SolidBullet, BulletController)
