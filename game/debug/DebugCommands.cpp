/*
 * Keeps one process-wide list of command rows behind a mutex. Each public call first goes through
 * TheRegistry, which seeds the list on first use, and then takes the lock.
 */
#include "game/debug/DebugCommands.h"

#include <algorithm>
#include <mutex>

#include "game/debug/DebugCommandSystem.h"

namespace Tarsk::Systems {

namespace {

struct Registered {
    int handle;
    CommandAttribute row;
};

struct Registry {
    std::mutex mutex;
    std::vector<Registered> rows;
    int next = 1;
};

Registry& TheRegistry() {
    static Registry registry;
    // Seeding runs once under the static's own initialisation guard, so it takes no lock. The four
    // own rows get handles 1 to 4, and the first Register returns 5.
    [[maybe_unused]] static const bool seeded = [] {
        for (CommandAttribute& row : DebugCommandSystem::OwnCommands())
            registry.rows.push_back({registry.next++, std::move(row)});
        return true;
    }();
    return registry;
}

} // namespace

int DebugCommandRegistry::Register(CommandAttribute row) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    int handle = r.next++;
    r.rows.push_back({handle, std::move(row)});
    return handle;
}

void DebugCommandRegistry::Unregister(int handle) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // An unknown handle erases nothing. Handles count upwards and are not reused, so an old one
    // does not hit a newer row.
    std::erase_if(r.rows, [&](const Registered& entry) { return entry.handle == handle; });
}

std::vector<CommandAttribute> DebugCommandRegistry::Rows() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Callers get copies and walk them without the lock, so code they call for a row may itself
    // use the registry; the mutex is not recursive.
    std::vector<CommandAttribute> out;
    out.reserve(r.rows.size());
    for (const auto& entry : r.rows) out.push_back(entry.row);
    return out;
}

} // namespace Tarsk::Systems
