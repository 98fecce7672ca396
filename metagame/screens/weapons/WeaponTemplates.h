#pragma once
// The weapon windows' templates, built in code: the weapon window (location strip, stats block, trait
// rows with their prey-token panel), the trait reroll window (its strip of five fake values around the
// real one, arrows, badges and tier table) and the trait target window (prey thumbnails with prices).
#include <string>

#include "engine/scene/SceneObject.h"

namespace Tarsk::Views {

std::string WeaponWindowAddress();
std::string WeaponTraitRerollAddress();
std::string WeaponTraitSelectTargetAddress();

Engine::Ref<Engine::SceneObject> BuildWeaponWindowTemplate();
Engine::Ref<Engine::SceneObject> BuildWeaponTraitRerollTemplate();
Engine::Ref<Engine::SceneObject> BuildWeaponTraitSelectTargetTemplate();

// Registers the three under their addresses.
void RegisterWeaponTemplates();

} // namespace Tarsk::Views
