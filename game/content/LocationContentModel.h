/*
 * Declares two plain value records and, beside each, the ContentFields specialization that binds a
 * data name to each member. Declare is a template over R, so one list of fields serves every kind
 * of RecordTable it is instantiated with. A new member needs both its declaration and a Member
 * line, because the table learns only what Declare passes to it.
 */
#pragma once
// A location of the hunt.
#include <optional>
#include <string>

#include "game/content/AssetBundleEntry.h"

namespace Tarsk::Content::Model::Locations {

struct LocationContentModel {
    // The location's scene.
    std::optional<AssetBundleEntry> assetBundle;
    std::optional<AssetBundleEntry> iconAssetBundle;
    std::optional<std::string> id;
    // The text key of the name (capital T in the data).
    std::optional<std::string> TitleId;
    // Zero when nothing sets it, so an omitted value and an explicit 0 look the same here, unlike
    // the optional members.
    int barrierHP = 0;
    std::optional<std::string> defaultWeapon;
};

// Not referenced by LocationContentModel; it has its own field table below.
struct LognormalParams {
    float mean = 0;
    float standardDeviation = 0;
};

} // namespace Tarsk::Content::Model::Locations

namespace Tarsk::Utils {
template <> struct ContentFields<Content::Model::Locations::LocationContentModel> {
    static constexpr std::string_view name = "LocationContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Locations::LocationContentModel;
        Member<&T::assetBundle>(t, "assetBundle");
        Member<&T::iconAssetBundle>(t, "iconAssetBundle");
        Member<&T::id>(t, "id");
        Member<&T::TitleId>(t, "TitleId");
        Member<&T::barrierHP>(t, "barrierHP");
        Member<&T::defaultWeapon>(t, "defaultWeapon");
    }
};
template <> struct ContentFields<Content::Model::Locations::LognormalParams> {
    static constexpr std::string_view name = "LognormalParams";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Locations::LognormalParams::mean>(t, "mean");
        Member<&Content::Model::Locations::LognormalParams::standardDeviation>(t, "standardDeviation");
    }
};
} // namespace Tarsk::Utils
