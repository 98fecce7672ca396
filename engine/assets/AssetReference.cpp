/*
 * Guards a single load operation that copies of a reference share through op_, a shared pointer to
 * an optional task. Start fills the optional, OperationTask reads it and ReleaseAsset empties it;
 * misuse comes back as a failed task, not as a thrown exception.
 */
#include "engine/assets/AssetReference.h"

namespace Engine {

std::string AssetReference::RuntimeKey() const {
    return subObjectName_.empty() ? assetId_ : assetId_ + "[" + subObjectName_ + "]";
}

Task<Ref<Object>> AssetReference::OperationTask() const {
    if (!op_->has_value())
        return Task<Ref<Object>>::FromException(InvalidOperationException("The asset reference has no load operation"));
    return **op_;
}

Task<Ref<Object>> AssetReference::Start(Type type) {
    if (op_->has_value())
        return Task<Ref<Object>>::FromException(InvalidOperationException(
            "The asset reference '" + RuntimeKey() + "' is already loading or loaded; await its operation"));
    if (!RuntimeKeyIsValid())
        return Task<Ref<Object>>::FromException(InvalidOperationException("The asset reference has no asset id"));
    *op_ = Assets::LoadObjectAsync(RuntimeKey(), type);
    return **op_;
}

void AssetReference::ReleaseAsset() {
    if (!op_->has_value()) return;
    const auto& task = **op_;
    // A failed load has no result to give back.
    if (task.IsCompletedSuccessfully()) Assets::Release(task.Result());
    // Empties the shared optional, not just this copy's pointer: every copy becomes unloaded and
    // may start again.
    op_->reset();
}

} // namespace Engine

// The stored fields of AssetReference's types.
ENGINE_DEFINE_FIELDS(::Engine::AssetReference, assetId_, subObjectName_)
