/*
 * Names an asset by its bundle and its own name, as a value that can be compared, hashed and read
 * from content JSON. Equality and the hash must keep agreeing, and the field table must follow the
 * stored members.
 */
#pragma once
// A reference to an asset inside a downloadable asset bundle.
#include <cstddef>
#include <functional>
#include <string>

#include "game/content/ContentRecordFields.h"

// Declared here so that including this header does not pull in the protobuf messages; the source
// file that defines the constructor includes them.
class AssetBundleInfo;

namespace Tarsk::Content::Model {

class AssetBundleEntry {
public:
    std::string assetName;
    std::string bundleName;

    AssetBundleEntry() = default;
    AssetBundleEntry(std::string bundleName, std::string assetName);
    explicit AssetBundleEntry(const ::AssetBundleInfo& info);

    // "{bundleName}/{assetName}"; never part of the JSON.
    std::string FullPath() const;

    // Compares both strings, so the same asset name in two bundles makes two different entries.
    bool operator==(const AssetBundleEntry& other) const = default;
};

} // namespace Tarsk::Content::Model

template <> struct std::hash<Tarsk::Content::Model::AssetBundleEntry> {
    std::size_t operator()(const Tarsk::Content::Model::AssetBundleEntry& entry) const {
        // The asset name alone is enough for a valid hash: equal entries have equal names, and
        // same-named entries from two bundles collide and are then told apart by ==.
        return std::hash<std::string>{}(entry.assetName);
    }
};

namespace Tarsk::Utils {
template <> struct ContentFields<Content::Model::AssetBundleEntry> {
    static constexpr std::string_view name = "AssetBundleEntry";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::AssetBundleEntry;
        Member<&T::assetName>(t, "assetName");
        Member<&T::bundleName>(t, "bundleName");
    }
};
} // namespace Tarsk::Utils
