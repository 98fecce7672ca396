/*
 * Describes a buff as a base record with the id and icon that the kinds share, plus one derived
 * struct for each kind. Reading starts at ContentKinds for the base, which returns a shared
 * pointer to a const record of the chosen kind. The kinds' field tables reuse the base's list, so
 * a member declared there reaches all of them.
 */
#pragma once
// Buff descriptions, one kind per wire Buff; the member "id" chooses the kind.
#include <memory>
#include <optional>

#include "game/content/AssetBundleEntry.h"
#include "game/content/WireEnums.h"

namespace Tarsk::Content::Model::Mocks {

struct BuffContentModel {
    ::Buff id{};
    std::optional<AssetBundleEntry> icon;

    // Makes the type polymorphic: a record held through a base pointer can be cast to its kind
    // with dynamic_cast and is destroyed correctly through that pointer.
    virtual ~BuffContentModel() = default;
};

struct RadarBuffContentModel : BuffContentModel {};
struct PrecisionBuffContentModel : BuffContentModel {
    // The one field that a kind adds to the base; it stays 0 when nothing sets it.
    float scale = 0;
};
struct ThreatBuffContentModel : BuffContentModel {};
struct CloneBuffContentModel : BuffContentModel {};
struct LuckBuffContentModel : BuffContentModel {};

} // namespace Tarsk::Content::Model::Mocks

namespace Tarsk::Utils {
// The entry point for reading a buff when just the base type is known. It is defined next to the
// converters, which keeps the kind table out of this header.
template <> struct ContentKinds<Content::Model::Mocks::BuffContentModel> {
    static std::shared_ptr<const Content::Model::Mocks::BuffContentModel> Read(const ContentJson& json,
                                                                               const ReadPath& path);
};
template <> struct ContentFields<Content::Model::Mocks::BuffContentModel> {
    static constexpr std::string_view name = "BuffContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Mocks::BuffContentModel::id>(t, "id");
        Member<&Content::Model::Mocks::BuffContentModel::icon>(t, "icon");
    }
};
// The kinds that add no field read the base record's.
struct BuffKindFields {
    // Passes the caller's table straight on, so a kind that inherits this declares id and icon and
    // nothing else.
    template <class R> static void Declare(RecordTable<R>& t) {
        ContentFields<Content::Model::Mocks::BuffContentModel>::Declare(t);
    }
};
// Inherits Declare and supplies its own name.
template <> struct ContentFields<Content::Model::Mocks::RadarBuffContentModel> : BuffKindFields {
    static constexpr std::string_view name = "RadarBuffContentModel";
};
// Has a field of its own, so it writes Declare out instead of inheriting BuffKindFields; another
// kind that gains a field must do the same.
template <> struct ContentFields<Content::Model::Mocks::PrecisionBuffContentModel> {
    static constexpr std::string_view name = "PrecisionBuffContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        ContentFields<Content::Model::Mocks::BuffContentModel>::Declare(t);
        Member<&Content::Model::Mocks::PrecisionBuffContentModel::scale>(t, "scale");
    }
};
template <> struct ContentFields<Content::Model::Mocks::ThreatBuffContentModel> : BuffKindFields {
    static constexpr std::string_view name = "ThreatBuffContentModel";
};
template <> struct ContentFields<Content::Model::Mocks::CloneBuffContentModel> : BuffKindFields {
    static constexpr std::string_view name = "CloneBuffContentModel";
};
template <> struct ContentFields<Content::Model::Mocks::LuckBuffContentModel> : BuffKindFields {
    static constexpr std::string_view name = "LuckBuffContentModel";
};
} // namespace Tarsk::Utils
