#include "engine/web/DownloadHandlerAssetArchive.h"

// The stored fields of DownloadHandlerAssetArchive's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::AssetArchive, Object)
