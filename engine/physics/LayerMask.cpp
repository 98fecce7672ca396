/*
 * Turns layer names into indices and masks, and indices into names, through one table of 32 names.
 * The first look-up builds the table, and later ones share it until the reset hook drops it. The
 * mutex guards only the pointer: the table is const, so a caller goes on reading the one it holds
 * without the lock, even across a reset.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/app/Application.h"
#include "engine/app/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReader.h"

namespace Engine {

namespace {
using Table = std::array<std::string, 32>;

// Slots not listed stay empty, which marks them as free: 3 can still be named by the project.
Table EngineLayers() {
    Table table;
    table[0] = "Default";
    table[1] = "TransparentFX";
    table[2] = "Ignore Raycast";
    table[4] = "Water";
    table[5] = "UI";
    return table;
}

// The engine's names plus the project's from "settings/Layers". A file that cannot be used is
// reported and adds nothing; an entry that cannot be used is reported and skipped.
Table ReadLayers() {
    Table table = EngineLayers();
    std::optional<std::string> text;
    try {
        text = Resources::LoadText(LayerMask::SettingsPath);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("LayerMask: cannot read the layer table: ") + e.what());
        return table;
    }
    if (!text) return table;
    std::string error;
    const auto json = JsonReader::TryParse(*text, &error);
    if (!json || !json->is_object() || !json->contains("layers") || !(*json)["layers"].is_array()) {
        Debug::LogError("LayerMask: the layer table is not an object with a \"layers\" list");
        return table;
    }
    for (const Json& entry : (*json)["layers"]) {
        const bool shaped = entry.is_object() && entry.contains("index") &&
                            entry["index"].is_number_integer() && entry.contains("name") &&
                            entry["name"].is_string();
        // Read as 64 bits so that a large index is not cut into range before the check: 4294967304
        // would become 8 in 32 bits.
        const std::int64_t index = shaped ? entry["index"].get<std::int64_t>() : -1;
        const std::string name = shaped ? entry["name"].get<std::string>() : std::string();
        if (!shaped || index < 0 || index >= static_cast<std::int64_t>(table.size()) || name.empty()) {
            std::string line =
                "LayerMask: skipped a layer entry that is not {\"index\": 0..31, \"name\": text}: ";
            line += entry.dump();
            Debug::LogError(line);
            continue;
        }
        auto& slot = table[static_cast<std::size_t>(index)];
        // Entries apply in list order, so the first to claim an index or a name keeps it.
        // {"index": 8, "name": "Water"} is skipped because slot 4 holds that name.
        bool taken = !slot.empty();
        for (const auto& other : table)
            taken = taken || other == name;
        if (taken) {
            std::string line = "LayerMask: skipped layer '";
            line += name;
            line += "' at ";
            line += std::to_string(index);
            line += ": the slot or the name is already in use";
            Debug::LogError(line);
            continue;
        }
        slot = name;
    }
    return table;
}

struct Layers {
    std::mutex mutex;
    std::shared_ptr<const Table> table;
};

Layers& L() {
    static Layers* layers = [] {
        auto* l = new Layers(); // lives for the process: the reset hook points at it
        Application::AddResetHook([l] {
            std::lock_guard lock(l->mutex);
            l->table.reset();
        });
        return l;
    }();
    return *layers;
}

// The read happens under the lock, so threads that arrive together load the file once. The mutex
// is not recursive: ReadLayers must not look up a layer itself.
std::shared_ptr<const Table> Current() {
    Layers& l = L();
    std::lock_guard lock(l.mutex);
    if (!l.table) l.table = std::make_shared<const Table>(ReadLayers());
    return l.table;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto table = Current();
    for (std::size_t i = 0; i < table->size(); ++i)
        if ((*table)[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return (*Current())[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

} // namespace Engine
