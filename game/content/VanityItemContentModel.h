/*
 * Models vanity items as a polymorphic base with one derived record for avatars.
 * ContentKinds::Read returns an item through a shared pointer to the const base, and the
 * ContentFields lists give the members of each kind. Callers that need the icon must first find
 * out that the item is an avatar.
 */
#pragma once
// Vanity items; the member "type" chooses the kind (only avatars so far).
#include <memory>
#include <optional>
#include <string>

#include "game/content/AssetBundleEntry.h"
#include "game/content/WireEnums.h"

namespace Tarsk::Content::Model::Vanity {

struct VanityItemContentModel {
    std::optional<std::string> id;
    ::VanityItemType type{};

    // Lets an avatar be destroyed through a base pointer and found with dynamic_cast. Copying an
    // avatar into a base value would drop its icon, so keep items by pointer.
    virtual ~VanityItemContentModel() = default;
};

struct AvatarVanityItemContentModel : VanityItemContentModel {
    // The avatar picture.
    std::optional<AssetBundleEntry> icon;
};

} // namespace Tarsk::Content::Model::Vanity

namespace Tarsk::Utils {
template <> struct ContentKinds<Content::Model::Vanity::VanityItemContentModel> {
    static std::shared_ptr<const Content::Model::Vanity::VanityItemContentModel> Read(const ContentJson& json,
                                                                                      const ReadPath& path);
};
template <> struct ContentFields<Content::Model::Vanity::VanityItemContentModel> {
    static constexpr std::string_view name = "VanityItemContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Vanity::VanityItemContentModel::id>(t, "id");
        Member<&Content::Model::Vanity::VanityItemContentModel::type>(t, "type");
    }
};
template <> struct ContentFields<Content::Model::Vanity::AvatarVanityItemContentModel> {
    static constexpr std::string_view name = "AvatarVanityItemContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        // Binds id and type on the avatar's table first, so the shared keys are listed once;
        // without this call only the icon would be bound.
        ContentFields<Content::Model::Vanity::VanityItemContentModel>::Declare(t);
        Member<&Content::Model::Vanity::AvatarVanityItemContentModel::icon>(t, "icon");
    }
};
} // namespace Tarsk::Utils
