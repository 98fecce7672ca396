#pragma once
// Expands lockit references, "{:" + text id + "}", with the manager's texts. The leftmost reference is
// replaced first and the search begins again, so references inside inserted texts are expanded too.
// A "{:" without a "}" after it ends the expansion; that text stays as written.
//
// Expansion always ends: a reference met inside the text that its own id (or an id it was expanded
// from) produced is a circle and stays as written (a Preview manager's texts, which are their own
// references, show as such), and after MaxReplacements replacements the rest stays as it stands.
// A replacement that would make the text longer than MaxTextBytes is not made: that reference and the
// ones after it stay as written, with one warning naming its id.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "localisation/ILockitManager.h"

namespace ZEV::LockitManager {

class LockitProcessor {
public:
    // Far beyond any text the game shows; it bounds texts whose references multiply at each level.
    static constexpr int MaxReplacements = 1000;
    // Lockits come from the web too; this bounds what a few doubling references can grow into.
    static constexpr std::size_t MaxTextBytes = 64 * 1024;

    // The manager may be null: texts then pass unchanged.
    explicit LockitProcessor(std::shared_ptr<ILockitManager> manager);

    // The empty text for none.
    std::string Process(const std::optional<std::string>& text) const;

    const std::shared_ptr<ILockitManager>& Manager() const { return manager; }

private:
    std::shared_ptr<ILockitManager> manager;
};

} // namespace ZEV::LockitManager
