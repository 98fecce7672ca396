#pragma once
// Applies a JSON patch (the backend's content model diff) to a JSON text. Operations, member names and
// path steps are JSON Patch over JSON Pointer, with these differences: the document may be any value
// but null; integers and fractional numbers are different kinds, and a test comparing scalars of two
// kinds is an invalid path rather than a failed test; only "~0" and "~1" are escapes, and "01" or "x"
// as an array step is the invalid index -99; a copy from the whole document is refused.
//
// Every operation edits the one document tree in place. A hostile diff is bounded: a copy may not grow
// the document past twice the values of the original and the patch together, and nothing may be placed
// deeper than the reader's nesting limit.
//
// Failures are Engine::FormatException (a malformed operation) or Engine::ArgumentException (an
// invalid path, a failed test, a bound), with the operation written back as compact JSON.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Json.h"

namespace Tarsk::Utils {

// One step of a parsed path.
struct PathSection {
    // The array position of a numeric step; -1 for "-" (past the end); -99 for a member name.
    int index = -99;
    // The member name with "~1" and "~0" unescaped; for a numeric step its digits; none for "-".
    std::optional<std::string> key;
    // The step as written.
    std::string original;

    friend bool operator==(const PathSection&, const PathSection&) = default;
};

class JsonPatch {
public:
    // The patched text (compact JSON).
    std::string Patch(const std::optional<std::string>& originalJson, const std::string& patchJson);

    // Empty for the whole document (""). Throws FormatException "invalid path format - " + the path for
    // a missing path and for a non-empty one that does not begin with "/".
    static std::vector<PathSection> ParsePath(const std::optional<std::string>& path);
    static bool IsDigitsOnly(std::string_view text);

private:
    using JsonValue = ZEV::Base::JsonValue;

    void Apply(const JsonValue& operation);
    void Add(const std::vector<PathSection>& path, JsonValue value);
    void Remove(const std::vector<PathSection>& path);
    JsonValue Take(const std::vector<PathSection>& path, const char* wholeDocumentError);
    void Replace(const std::vector<PathSection>& path, JsonValue value);
    void Test(const std::vector<PathSection>& path, const JsonValue& value);
    void Copy(const std::vector<PathSection>& from, const std::vector<PathSection>& to);
    void Move(const std::vector<PathSection>& from, const std::vector<PathSection>& to);
    // The container that holds the last step; the document itself for a path of one step.
    JsonValue& Parent(const std::vector<PathSection>& path);
    // The value a path addresses, which must exist.
    JsonValue& Find(const std::vector<PathSection>& path);
    void CheckDepth(const std::vector<PathSection>& path, const JsonValue& value) const;
    static bool CompareValues(const JsonValue& a, const JsonValue& b);

    JsonValue document;
    // Values (every scalar and container counts one) in the document, and the most a copy may reach.
    std::size_t size = 0;
    std::size_t sizeLimit = 0;
};

} // namespace Tarsk::Utils
