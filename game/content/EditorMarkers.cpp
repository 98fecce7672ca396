/*
 * Builds one constant table that ties record and member names to editing markers, and hands it out
 * as a read-only view. The names are plain text that the compiler does not check against the
 * records, so renaming a record or member means changing its row here too.
 */
#include "game/content/EditorMarkers.h"

namespace Tarsk::Content::Model {

namespace {

using T = EditorMarker::Target;
// Shared by the rows whose value is edited where it stands, which sets them apart from rows that
// name a catalogue file.
constexpr ExposeInEditorAttribute InPlace{""};

// A row holds one marker, so a record marked in several ways has several rows: BuffContentModel
// has a Class row with no member and a Field row for icon. Target has to agree with what the name
// is, as with FullPath, a Property.
const EditorMarker kMarkers[] = {
    {"ContentModel", "prey", T::Field, ExposeInEditorAttribute{"prey.json"}},
    {"ContentModel", "locations", T::Field, ExposeInEditorAttribute{"locations.json"}},
    {"ContentModel", "progress", T::Field, ExposeInEditorAttribute{"progress.json"}},
    {"ContentModel", "weapons", T::Field, ExposeInEditorAttribute{"weapons.json"}},
    {"ContentModel", "paths", T::Field, ExposeInEditorAttribute{"paths.json"}},
    {"ContentModel", "buffs", T::Field, ExposeInEditorAttribute{"buffs.json"}},
    {"ContentModel", "vanityItems", T::Field, ExposeInEditorAttribute{"vanity_items.json"}},
    {"ContentModel", "tooltips", T::Field, ExposeInEditorAttribute{"tooltips.json"}},
    {"AnchorPointContentModel", "position", T::Field, InPlace},
    {"PathContentModel", "rootPosition", T::Field, InPlace},
    {"PathContentModel", "points", T::Field, InPlace},
    {"AssetBundleEntry", "assetName", T::Field, InPlace},
    {"AssetBundleEntry", "bundleName", T::Field, InPlace},
    {"AssetBundleEntry", "FullPath", T::Property, ExportIgnoreAttribute{}},
    {"Input", "cameraPhaseContentModels", T::Field, InPlace},
    {"WeaponContentModel", "crosshairIcon", T::Field, InPlace},
    {"WeaponContentModel", "bonus", T::Field, InPlace},
    {"WeaponContentModel", "input", T::Field, InPlace},
    {"WeaponContentModel", "inaccuracy", T::Field, ExportIgnoreAttribute{}},
    {"WeaponTraitContentModel", "preyId", T::Field, ExportIgnoreAttribute{}},
    {"WeaponTraitContentModel", "rarity", T::Field, ExportIgnoreAttribute{}},
    {"WeaponTraitContentModel", "buffType", T::Field, ExportIgnoreAttribute{}},
    {"VanityItemContentModel", "", T::Class, InPlace},
    {"BuffContentModel", "", T::Class, InPlace},
    {"BuffContentModel", "icon", T::Field, InPlace},
    {"PreyContentModel", "assetBundle", T::Field, InPlace},
    {"PreyContentModel", "iconPrey", T::Field, ExportIgnoreAttribute{}},
    {"ProgressContentModel", "startingWeapon", T::Field, MethodCallAttribute{"WeaponSystem", "Reload"}},
};

} // namespace

std::span<const EditorMarker> EditorMarkers() {
    // The array has static storage, so the span stays valid after the call, and its length follows
    // the number of rows.
    return kMarkers;
}

} // namespace Tarsk::Content::Model
