/*
 * Expands references in a loop: Process finds the next one, asks the manager for its text and puts
 * that in place. Expansion keeps the text together with a record of which ids produced each
 * stretch of it, and Process consults that record to recognise circles. The run lengths must add
 * up to the text's length, so the text may change through Replace alone.
 */
#include "localisation/LockitProcessor.h"

#include <set>

#include "engine/base/Debug.h"
#include "engine/base/Format.h"
#include <vector>

namespace ZEV::LockitManager {

namespace {
// The ids whose expansion produced a part of the text.
using Origin = std::shared_ptr<const std::set<std::string>>;

// The text being expanded, in runs of one origin each.
class Expansion {
public:
    // The text starts as one run with an empty set, since no id produced it.
    explicit Expansion(std::string text) : text(std::move(text)) {
        runs.push_back({this->text.size(), std::make_shared<const std::set<std::string>>()});
    }

    const std::string& Text() const { return text; }

    // The ids behind any character of [begin, end), which is not empty.
    Origin OriginOf(std::size_t begin, std::size_t end) const {
        Origin merged;
        std::size_t at = 0;
        for (const auto& run : runs) {
            const std::size_t next = at + run.length;
            if (next > begin && at < end) {
                // The first run's set is shared as it is; a copy is made when a run with a
                // different set joins in, so the sets held by runs are not altered.
                if (!merged) {
                    merged = run.ids;
                } else if (merged != run.ids) {
                    auto both = std::make_shared<std::set<std::string>>(*merged);
                    both->insert(run.ids->begin(), run.ids->end());
                    merged = std::move(both);
                }
            }
            at = next;
        }
        return merged;
    }

    // The first pass keeps what lies before begin, the second what lies after end, so a run
    // reaching across both is split. Replacing [2, 6) of "ab{:x}c" by "XYZ" turns one run of 7
    // into runs of 2, 3 and 1.
    void Replace(std::size_t begin, std::size_t end, const std::string& value, Origin ids) {
        text.replace(begin, end - begin, value);
        std::vector<Run> replaced;
        std::size_t at = 0;
        for (const auto& run : runs) {
            if (at < begin) replaced.push_back({std::min(at + run.length, begin) - at, run.ids});
            at += run.length;
        }
        if (!value.empty()) replaced.push_back({value.size(), std::move(ids)});
        at = 0;
        for (const auto& run : runs) {
            const std::size_t next = at + run.length;
            if (next > end) replaced.push_back({next - std::max(at, end), run.ids});
            at = next;
        }
        runs = std::move(replaced);
    }

private:
    struct Run {
        std::size_t length;
        Origin ids;
    };

    std::string text;
    std::vector<Run> runs;
};
} // namespace

LockitProcessor::LockitProcessor(std::shared_ptr<ILockitManager> manager) : manager(std::move(manager)) {}

std::string LockitProcessor::Process(const std::optional<std::string>& text) const {
    if (!text) return "";
    if (!manager) return *text;
    Expansion expansion(*text);
    // Before searchFrom every reference has been expanded or left as written.
    std::size_t searchFrom = 0;
    int replacements = 0;
    while (true) {
        const std::string& current = expansion.Text();
        const std::size_t open = current.find("{:", searchFrom);
        // A "{:" at the very end has no room left for its "}".
        if (open == std::string::npos || open + 2 >= current.size()) break;
        const std::size_t close = current.find('}', open + 1);
        if (close == std::string::npos) break;
        // Copied, because Replace changes the string that current refers to. "{:}" gives the empty
        // id.
        std::string id = current.substr(open + 2, close - open - 2);
        // The range takes in both braces, so a reference pieced together from several runs
        // inherits the ids of each.
        const Origin origin = expansion.OriginOf(open, close + 1);
        // With a giving "{:b}" and b giving "{:a}", the text "{:a}" becomes "{:b}" from {a}, then
        // "{:a}" from {a, b}, and stops there. Skipping it costs no replacement.
        if (origin->contains(id)) {
            searchFrom = close + 1;
            continue;
        }
        if (replacements == MaxReplacements) break;
        const std::string value = manager->GetLockit(id);
        // The size is worked out before the change: 65530 bytes less a 5-byte reference plus a
        // 20-byte value is 65545, above 65536, so expansion stops.
        if (current.size() - (close + 1 - open) + value.size() > MaxTextBytes) {
            Engine::Debug::LogWarning(Engine::Format(
                "LockitProcessor.Process: expanding {0} would pass {1} bytes; the remaining references stay as written",
                id, MaxTextBytes));
            break;
        }
        auto ids = std::make_shared<std::set<std::string>>(*origin);
        ids->insert(id);
        // With x giving ":y}", the text "{{:x}" becomes "{:y}", a reference that begins one
        // character before the replaced one; this is why the search steps back by one.
        expansion.Replace(open, close + 1, value, std::move(ids));
        ++replacements;
        // Only text from the reference on has changed; a "{" just before it may now open a reference.
        if (open > searchFrom) searchFrom = open - 1;
    }
    return expansion.Text();
}

} // namespace ZEV::LockitManager
