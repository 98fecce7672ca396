/*
 * Loads a sprite by the name fixed at construction, passing the request on to the asset system at
 * every call.
 */
#include "ui/connector/NameSpriteSource.h"

#include <utility>

#include "engine/assets/Assets.h"

namespace ZEV::LibraryConnector {

NameSpriteSource::NameSpriteSource(std::string name) : name(std::move(name)) {}

Engine::Task<Engine::Ref<Engine::Sprite>> NameSpriteSource::LoadSpriteAsync() const {
    return Engine::Assets::LoadSpriteAsync(name);
}

// Uses its argument, not the stored name: "hero" gives "<sprite=hero>".
std::string NameSpriteSource::GetDebugName(const std::string& name) { return "<sprite=" + name + ">"; }

} // namespace ZEV::LibraryConnector
