#pragma once
// The shop window's and the item preview's templates, built in code, with the card template they
// share.
#include <string>

#include "engine/scene/SceneObject.h"

namespace Tarsk::Views {

class ShopItemView;

std::string ShopAddress();
std::string ShopItemPreviewAddress();
Engine::Ref<Engine::SceneObject> BuildShopTemplate();
Engine::Ref<Engine::SceneObject> BuildShopItemPreviewTemplate();
void RegisterShopTemplates();

// A card under the parent: its size state switch knows every grid size and "PREVIEW", and its morph
// target moves the card's position.
Engine::Ref<ShopItemView> BuildShopItemTemplate(const char* name, const Engine::Ref<Engine::Transform>& parent);

} // namespace Tarsk::Views
