/*
 * Fills an entry from two strings or from a wire message, and joins its parts with a slash.
 */
#include "game/content/AssetBundleEntry.h"

#include "messages/messages.pb.h"

namespace Tarsk::Content::Model {

// The parameters come bundle first, although assetName is the member declared first; both are
// strings, so swapped arguments would still compile.
AssetBundleEntry::AssetBundleEntry(std::string bundleName, std::string assetName)
    : assetName(std::move(assetName)), bundleName(std::move(bundleName)) {}

AssetBundleEntry::AssetBundleEntry(const ::AssetBundleInfo& info)
    : assetName(info.asset_name()), bundleName(info.bundle_name()) {}

std::string AssetBundleEntry::FullPath() const {
    return bundleName + "/" + assetName;
}

} // namespace Tarsk::Content::Model
