#pragma once
// A reference to an asset of the registry by id and optional sub-object (registered under "id", or
// "id[subObject]" for a sub-object), with at most one load operation of its own. Copies of a
// reference share that operation, so two holders of one reference load it once; a copy made by
// Instantiate or JSON loading starts without one.
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Assets.h"

namespace Engine {

class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string assetId, std::string subObjectName = {})
        : assetId_(std::move(assetId)), subObjectName_(std::move(subObjectName)) {}

    const std::string& assetId() const { return assetId_; }
    const std::string& subObjectName() const { return subObjectName_; }
    // The registry address.
    std::string RuntimeKey() const;
    bool RuntimeKeyIsValid() const { return !assetId_.empty(); }

    // Whether its own load has been started (and not released).
    bool IsValid() const { return op_->has_value(); }
    // Its own load; a failed task (InvalidOperationException) when none was started.
    Task<Ref<Object>> OperationTask() const;
    // Starts its own load. A second start while one is valid fails (InvalidOperationException): await
    // OperationTask instead.
    template <class T>
    Task<Ref<T>> LoadAssetAsync() {
        return detail::CastTask<T>(Start(Type::Of<T>()));
    }
    Task<Ref<Sprite>> LoadSpriteAsync() { return LoadAssetAsync<Sprite>(); }
    // Releases the loaded asset and drops the operation.
    void ReleaseAsset();

    ENGINE_DECLARE_FIELDS(AssetReference)

private:
    Task<Ref<Object>> Start(Type type);

    std::string assetId_;
    std::string subObjectName_;
    std::shared_ptr<std::optional<Task<Ref<Object>>>> op_ = std::make_shared<std::optional<Task<Ref<Object>>>>();
};

} // namespace Engine
