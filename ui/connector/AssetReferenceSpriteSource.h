#pragma once
#include <optional>
#include <string>

#include "engine/assets/AssetReference.h"
#include "ui/connector/ISpriteSource.h"

namespace ZEV::LibraryConnector {

// A sprite behind an asset reference. The reference's own load operation is shared by every copy of
// it, so however many sources or calls share one reference, it is loaded once. None (no reference)
// is an empty source.
class AssetReferenceSpriteSource : public ISpriteSource {
public:
    explicit AssetReferenceSpriteSource(std::optional<Engine::AssetReference> assetReference);

    // Awaits the reference's operation when it has one (loaded or loading), otherwise starts it.
    // Without a reference the task fails with NullReferenceException.
    Engine::Task<Engine::Ref<Engine::Sprite>> LoadSpriteAsync() const override;
    bool IsEmpty() const override { return !assetReference.has_value(); }
    // "<asset_reference=" id ":" sub-object ">", or "<asset_reference=<null>>".
    std::string DebugName() const override;

    const std::optional<Engine::AssetReference> assetReference;
};

} // namespace ZEV::LibraryConnector
