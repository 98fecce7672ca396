#pragma once
// The prey album's window template, built in code, with its card templates: the location list
// (album location cards laid out in a row) and the lure carousel.
#include <string>

#include "engine/scene/SceneObject.h"

namespace Tarsk::Views {

class LocationCardView;
class LureCardView;

std::string ZombieAlbumAddress();
Engine::Ref<Engine::SceneObject> BuildZombieAlbumTemplate();
void RegisterZombieAlbumTemplate();

// The card templates, inactive, under the parent.
Engine::Ref<LocationCardView> BuildLocationCardTemplate(const Engine::Ref<Engine::Transform>& parent);
Engine::Ref<LureCardView> BuildLureCardTemplate(const Engine::Ref<Engine::Transform>& parent);

} // namespace Tarsk::Views
