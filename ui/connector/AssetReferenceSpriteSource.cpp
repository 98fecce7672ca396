/*
 * Gets a sprite through an optional asset reference, either by joining the operation the reference
 * already has or by starting one. The reference is const, so the null test in both methods gives
 * the same answer for the object's whole life.
 */
#include "ui/connector/AssetReferenceSpriteSource.h"

#include <utility>

#include "engine/base/Exceptions.h"

namespace ZEV::LibraryConnector {

AssetReferenceSpriteSource::AssetReferenceSpriteSource(std::optional<Engine::AssetReference> assetReference)
    : assetReference(std::move(assetReference)) {}

Engine::Task<Engine::Ref<Engine::Sprite>> AssetReferenceSpriteSource::LoadSpriteAsync() const {
    // The failure travels in the returned task, so the caller meets it when awaiting and not as a
    // throw from the call.
    if (!assetReference)
        return Engine::Task<Engine::Ref<Engine::Sprite>>::FromException(Engine::NullReferenceException());
    // A copy shares the reference's operation, so starting the load on it starts the shared one.
    Engine::AssetReference reference = *assetReference;
    // Asking first keeps a repeated call from starting a second load on a reference that already
    // has an operation.
    if (reference.IsValid()) return Engine::detail::CastTask<Engine::Sprite>(reference.OperationTask());
    return reference.LoadSpriteAsync();
}

std::string AssetReferenceSpriteSource::DebugName() const {
    if (!assetReference) return "<asset_reference=<null>>";
    return "<asset_reference=" + assetReference->assetId() + ":" + assetReference->subObjectName() + ">";
}

} // namespace ZEV::LibraryConnector
