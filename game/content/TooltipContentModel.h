/*
 * Holds a tooltip as four optional texts and binds them to their keys, with no lookup of its own.
 */
#pragma once
// A tooltip's texts and icon.
#include <optional>
#include <string>

#include "game/content/ContentRecordFields.h"

namespace Tarsk::Content::Model::Tooltips {

// Title, description and icon may each be absent, so a tooltip can have a title without an icon;
// an absent id is not the same as an empty text.
struct TooltipContentModel {
    std::optional<std::string> id;
    std::optional<std::string> titleId;
    std::optional<std::string> descriptionId;
    std::optional<std::string> iconId;
};

} // namespace Tarsk::Content::Model::Tooltips

namespace Tarsk::Utils {
template <> struct ContentFields<Content::Model::Tooltips::TooltipContentModel> {
    static constexpr std::string_view name = "TooltipContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Tooltips::TooltipContentModel;
        Member<&T::id>(t, "id");
        Member<&T::titleId>(t, "titleId");
        Member<&T::descriptionId>(t, "descriptionId");
        Member<&T::iconId>(t, "iconId");
    }
};
} // namespace Tarsk::Utils
