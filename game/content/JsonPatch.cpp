/*
 * Applies a JSON Patch, a list of operations on paths, to a JSON text and returns the changed
 * text. Patch parses both texts into the object's working document, and Apply then checks each
 * operation, splits its paths with ParsePath and passes them to the method for its op. Those
 * methods reach their place through Parent or Find and edit the document directly, so each
 * operation sees the results of the earlier ones. The running value count has to follow every
 * edit, because Copy relies on it to limit growth. The working state belongs to the object, so one
 * object can run only one patch at a time.
 */
#include "game/content/JsonPatch.h"

#include <charconv>
#include <cstdint>

#include "engine/base/Exceptions.h"

namespace Tarsk::Utils {

namespace {

using JsonValue = ZEV::Base::JsonValue;

std::string Dump(const JsonValue& value) {
    // Compact output. Bytes that are not valid UTF-8 are replaced instead of making dump throw,
    // which matters because error messages are built here too.
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

// Counts the value itself and everything below it; keys are not counted. {"a":[1,2]} gives 4: the
// object, the array and two numbers.
std::size_t CountValues(const JsonValue& value) {
    std::size_t count = 1;
    if (value.is_structured())
        for (const auto& child : value)
            count += CountValues(child);
    return count;
}

// Levels of nesting: 0 for a scalar, 1 for an empty array, 2 for {"a":[1]}.
int Depth(const JsonValue& value) {
    if (!value.is_structured()) return 0;
    int deepest = 0;
    for (const auto& child : value)
        deepest = std::max(deepest, Depth(child));
    return deepest + 1;
}

[[noreturn]] void PathNotValid(const PathSection& section) {
    throw Engine::ArgumentException("path not valid - " + section.original);
}

bool InArray(const JsonValue& array, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge number. So "-", stored
    // as -1, is refused wherever an existing element is needed.
    return index >= 0 && static_cast<std::size_t>(index) < array.size();
}

// The scalar kinds a test may compare; signed and unsigned integers are one kind.
enum class ScalarKind { Text, Integer, Fraction, Boolean };

// Expects a scalar that is not null: whatever is neither text nor number is reported as Boolean.
// CompareValues deals with null first.
ScalarKind KindOf(const JsonValue& value) {
    if (value.is_string()) return ScalarKind::Text;
    // Must come before is_number, which is true for fractions as well.
    if (value.is_number_float()) return ScalarKind::Fraction;
    if (value.is_number()) return ScalarKind::Integer;
    return ScalarKind::Boolean;
}

bool IntegersEqual(const JsonValue& a, const JsonValue& b) {
    if (a.is_number_unsigned() == b.is_number_unsigned())
        return a.is_number_unsigned() ? a.get<std::uint64_t>() == b.get<std::uint64_t>()
                                      : a.get<std::int64_t>() == b.get<std::int64_t>();
    // One is signed and one unsigned. Without the sign test below, -1 would be cast to
    // 18446744073709551615 and equal that number.
    const JsonValue& signedOne = a.is_number_unsigned() ? b : a;
    const JsonValue& unsignedOne = a.is_number_unsigned() ? a : b;
    std::int64_t s = signedOne.get<std::int64_t>();
    return s >= 0 && static_cast<std::uint64_t>(s) == unsignedOne.get<std::uint64_t>();
}

} // namespace

// True for an empty text, so ParsePath tests for that separately.
bool JsonPatch::IsDigitsOnly(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Splits at "/" and decodes each piece. "" gives no sections and means the whole document; "/"
// gives one section with an empty key; "/a~1b/0" gives the key "a/b" and then 0 as both index and
// key.
std::vector<PathSection> JsonPatch::ParsePath(const std::optional<std::string>& path) {
    if (!path) throw Engine::FormatException("invalid path format - ");
    std::vector<PathSection> sections;
    if (path->empty()) return sections;
    // Text before the first "/" would otherwise be dropped, and "a/b" would edit "/b".
    if ((*path)[0] != '/') throw Engine::FormatException("invalid path format - " + *path);
    std::size_t start = 1;
    while (true) {
        std::size_t end = path->find('/', start);
        std::string piece = path->substr(start, end == std::string::npos ? std::string::npos : end - start);
        PathSection section;
        section.original = piece;
        int number = 0;
        // A number with a leading zero is not an index: "0" and "10" qualify, "01" remains a plain
        // key.
        bool numeric = !piece.empty() && IsDigitsOnly(piece) && (piece.size() == 1 || piece[0] != '0');
        if (numeric) {
            auto [at, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
            // Digits too large for an int make from_chars report an error, and the piece is then
            // treated as a key.
            numeric = error == std::errc() && at == piece.data() + piece.size();
        }
        if (numeric) {
            section.index = number;
            // Both forms are kept, since only the walk through the document shows whether the
            // container is an array or an object.
            section.key = piece;
        } else if (piece == "-") {
            section.index = -1;
        } else {
            std::string key;
            key.reserve(piece.size());
            for (std::size_t i = 0; i < piece.size(); ++i) {
                // Decoding in one pass keeps "~01" right: "~0" becomes "~", the 1 follows
                // unchanged, and the result is "~1" and not "/". A "~" before anything else stays
                // as it is.
                if (piece[i] == '~' && i + 1 < piece.size() && (piece[i + 1] == '0' || piece[i + 1] == '1')) {
                    key += piece[i + 1] == '0' ? '~' : '/';
                    ++i;
                } else {
                    key += piece[i];
                }
            }
            section.key = std::move(key);
        }
        sections.push_back(std::move(section));
        // Tested after the push so that the text behind the last "/" counts: "/a/" yields "a" and
        // an empty key.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return sections;
}

std::string JsonPatch::Patch(const std::optional<std::string>& originalJson, const std::string& patchJson) {
    JsonValue patch = ZEV::Base::Json::Deserialize(patchJson);
    if (!patch.is_array())
        throw Engine::FormatException("JsonPatch root object not a valid json array - " + patchJson);
    document = ZEV::Base::Json::Deserialize(originalJson);
    // A text that parses to null is refused as a starting document, though an operation may later
    // set it to null.
    if (document.is_null())
        throw Engine::FormatException("originalJson not a valid json object - " + originalJson.value_or(""));
    size = CountValues(document);
    // The added patch count leaves room for the values the patch itself brings. A document of 2
    // values and a patch of 4 give a limit of 12.
    sizeLimit = 2 * (size + CountValues(patch));

    for (const JsonValue& operation : patch) {
        try {
            Apply(operation);
        } catch (const Engine::FormatException& e) {
            throw Engine::FormatException(std::string("JsonPatch patch object invalid - ") + e.what() +
                                          " - patch: " + Dump(operation));
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            throw Engine::ArgumentException(std::string("JsonPatch patch failed - ") + e.what() +
                                            " - patch: " + Dump(operation));
        } catch (const Engine::ArgumentException& e) {
            throw Engine::ArgumentException(std::string("JsonPatch patch path invalid - ") + e.what() +
                                            " - patch: " + Dump(operation));
        }
    }
    std::string result = Dump(document);
    // Releases the tree once its text is made; the next call sets document, size and sizeLimit
    // anew.
    document = nullptr;
    return result;
}

void JsonPatch::Apply(const JsonValue& operation) {
    auto invalid = [&]() {
        throw Engine::FormatException("JsonPatch patch object not a valid json object - " + Dump(operation));
    };
    // The contains tests must precede operation["op"], because reading a missing key of a const
    // object is undefined.
    if (!operation.is_object() || !operation.contains("op") || !operation.contains("path") ||
        !operation["op"].is_string())
        invalid();
    // A path or from that is not a text counts as absent.
    auto pathOf = [&](const char* name) -> std::optional<std::string> {
        auto it = operation.find(name);
        if (it == operation.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    const std::string& op = operation["op"].get_ref<const std::string&>();
    // Only presence counts: "value": null is a valid value to add, replace or test.
    bool hasValue = operation.contains("value");
    bool hasFrom = operation.contains("from");
    if (op == "add" && hasValue) {
        Add(ParsePath(pathOf("path")), operation["value"]);
    } else if (op == "remove") {
        Remove(ParsePath(pathOf("path")));
    } else if (op == "replace" && hasValue) {
        Replace(ParsePath(pathOf("path")), operation["value"]);
    } else if (op == "test" && hasValue) {
        Test(ParsePath(pathOf("path")), operation["value"]);
    } else if (op == "copy" && hasFrom) {
        Copy(ParsePath(pathOf("from")), ParsePath(pathOf("path")));
    } else if (op == "move" && hasFrom) {
        Move(ParsePath(pathOf("from")), ParsePath(pathOf("path")));
    } else {
        // Reached by an unknown op and by a known one that lacks its "value" or "from".
        invalid();
    }
}

// Walks all steps but the last and returns the container the last one applies to; for "/a/0/b"
// that is the value at "/a/0". The last step is not checked. An empty or one-step path returns the
// document itself. The reference points into the tree, so use it before the next structural
// change.
JsonValue& JsonPatch::Parent(const std::vector<PathSection>& path) {
    JsonValue* at = &document;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const PathSection& step = path[i];
        if (at->is_object() && step.key) {
            auto it = at->find(*step.key);
            if (it == at->end()) PathNotValid(step);
            at = &*it;
        } else if (at->is_array() && InArray(*at, step.index)) {
            at = &(*at)[static_cast<std::size_t>(step.index)];
        } else {
            PathNotValid(step);
        }
    }
    return *at;
}

// Like Parent, but the last step must exist as well. It throws for a missing target, so a returned
// reference is always to a real value.
JsonValue& JsonPatch::Find(const std::vector<PathSection>& path) {
    if (path.empty()) return document;
    JsonValue& parent = Parent(path);
    const PathSection& last = path.back();
    if (parent.is_object() && last.key) {
        auto it = parent.find(*last.key);
        if (it != parent.end()) return *it;
    } else if (parent.is_array() && InArray(parent, last.index)) {
        return parent[static_cast<std::size_t>(last.index)];
    }
    PathNotValid(last);
}

// The path length is the depth at which the value will sit. [1] at "/a/b" gives 2 + 1 = 3, the
// depth of {"a":{"b":[1]}}. Callers check before they change the tree.
void JsonPatch::CheckDepth(const std::vector<PathSection>& path, const JsonValue& value) const {
    // The writer and the comparison recurse, so the document keeps to the reader's nesting limit.
    if (static_cast<int>(path.size()) + Depth(value) > ZEV::Base::Json::MaxDepth)
        throw Engine::ArgumentOutOfRangeException("document nested too deep");
}

void JsonPatch::Add(const std::vector<PathSection>& path, JsonValue value) {
    CheckDepth(path, value);
    // Counted now, because the value is moved away below.
    std::size_t added = CountValues(value);
    if (path.empty()) {
        document = std::move(value);
        size = added;
        return;
    }
    JsonValue& parent = Parent(path);
    const PathSection& last = path.back();
    if (parent.is_object()) {
        if (!last.key) PathNotValid(last);
        auto it = parent.find(*last.key);
        if (it != parent.end()) {
            // The replaced member leaves the count before it is overwritten; the new value is
            // added at the end, as on the other paths.
            size -= CountValues(*it);
            *it = std::move(value);
        } else {
            Engine::JsonReader::AppendMember(parent, *last.key, std::move(value));
        }
    } else if (parent.is_array()) {
        if (last.index == -1) {
            // "-" means behind the last element.
            parent.push_back(std::move(value));
        } else if (last.index >= 0 && static_cast<std::size_t>(last.index) <= parent.size()) {
            parent.insert(parent.begin() + last.index, std::move(value));
        } else {
            throw Engine::ArgumentException("invalid array index: " + std::to_string(last.index));
        }
    } else {
        PathNotValid(last);
    }
    size += added;
}

// Cuts a value out of the document and returns it, for both Remove and Move. The whole document
// cannot be taken, and the caller supplies the message for that case. In an array the later
// elements move down by one.
JsonValue JsonPatch::Take(const std::vector<PathSection>& path, const char* wholeDocumentError) {
    if (path.empty()) throw Engine::ArgumentException(wholeDocumentError);
    JsonValue& parent = Parent(path);
    const PathSection& last = path.back();
    JsonValue taken;
    if (parent.is_object() && last.key) {
        auto it = parent.find(*last.key);
        if (it == parent.end()) PathNotValid(last);
        // Moved out before the erase, which destroys the element and invalidates the iterator.
        taken = std::move(*it);
        parent.erase(it);
    } else if (parent.is_array() && InArray(parent, last.index)) {
        taken = std::move(parent[static_cast<std::size_t>(last.index)]);
        parent.erase(static_cast<std::size_t>(last.index));
    } else {
        PathNotValid(last);
    }
    // Counts the taken value, as its old place no longer exists.
    size -= CountValues(taken);
    return taken;
}

void JsonPatch::Remove(const std::vector<PathSection>& path) {
    Take(path, "can't remove a scalar");
}

// The target must already exist, unlike with Add, which creates a missing member and inserts into
// arrays.
void JsonPatch::Replace(const std::vector<PathSection>& path, JsonValue value) {
    CheckDepth(path, value);
    JsonValue& target = Find(path);
    std::size_t added = CountValues(value);
    // Both counts are taken before the assignment. With size 10, replacing 3 values by 1 gives 8.
    size = size - CountValues(target) + added;
    target = std::move(value);
}

void JsonPatch::Test(const std::vector<PathSection>& path, const JsonValue& value) {
    // Throws when the path leads nowhere, so a test of a missing member fails as a path error and
    // not as an unequal value.
    const JsonValue& found = Find(path);
    if (!CompareValues(value, found))
        throw Engine::ArgumentOutOfRangeException("expected: " + Dump(value) + " got: " + Dump(found));
}

void JsonPatch::Copy(const std::vector<PathSection>& from, const std::vector<PathSection>& to) {
    if (from.empty()) throw Engine::ArgumentException("can't copy the whole document");
    const JsonValue& source = Find(from);
    // Copies of a subtree into itself would double the document at each step. Counted before the add,
    // so a copy that overwrites a member is judged as if it did not.
    if (size + CountValues(source) > sizeLimit)
        throw Engine::ArgumentOutOfRangeException("document too large");
    // The explicit copy is complete before Add touches the tree; source refers into that tree, and
    // an insert could move or change it.
    Add(to, JsonValue(source));
}

// The argument is evaluated first, so the target path applies to the document without the moved
// value. In [a,b,c], moving "/0" to "/2" leaves [b,c] and then inserts at 2, giving [b,c,a].
// Moving "/a" to "/a/b" fails, since "a" is gone by then.
void JsonPatch::Move(const std::vector<PathSection>& from, const std::vector<PathSection>& to) {
    Add(to, Take(from, "can't move a scalar"));
}

// Deep equality. Two scalars of different kinds throw instead of comparing unequal, so 1 against
// 1.0 is an error; null against anything else, or a container against a scalar, is simply false.
bool JsonPatch::CompareValues(const JsonValue& a, const JsonValue& b) {
    if (a.is_null() || b.is_null()) return a.is_null() && b.is_null();
    if (a.is_primitive() && b.is_primitive()) {
        ScalarKind kind = KindOf(a);
        if (kind != KindOf(b))
            throw Engine::ArgumentException("can't compare " + Dump(a) + " with " + Dump(b));
        switch (kind) {
        case ScalarKind::Integer:
            return IntegersEqual(a, b);
        case ScalarKind::Fraction:
            return a.get<double>() == b.get<double>();
        case ScalarKind::Text:
            return a.get_ref<const std::string&>() == b.get_ref<const std::string&>();
        case ScalarKind::Boolean:
            return a.get<bool>() == b.get<bool>();
        }
    }
    if (a.is_object() && b.is_object()) {
        // With equal sizes and unique keys, finding every member of a in b is enough; the order of
        // members does not matter.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            auto other = b.find(it.key());
            if (other == b.end() || !CompareValues(*it, *other)) return false;
        }
        return true;
    }
    if (a.is_array() && b.is_array()) {
        // Elements are compared by position, so order counts here.
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!CompareValues(a[i], b[i])) return false;
        return true;
    }
    return false;
}

} // namespace Tarsk::Utils
