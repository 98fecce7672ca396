/*
 * Turns JSON, given as text or as a value that is already parsed, into a tree of ContentJson
 * nodes, and answers lookups on that tree. Parse runs the library's event parser over the text
 * with a TreeBuilder, which adds a node for each value event and tracks the open containers on a
 * stack. FromJson builds the same kind of tree by recursion over a parsed value. Parse reports bad
 * text and too deep nesting as a FormatException.
 */
#include "game/content/ContentJson.h"

#include <charconv>
#include <cstdio>

#include "core/base/Json.h"
#include "engine/base/Exceptions.h"

namespace Tarsk::Utils {

namespace {

// Builds the tree from the parser's events. Containers are appended to their parent before they are
// filled; the stack holds the open containers, whose vectors do not grow while a child is open.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(ContentJson& root) : root_(root) {}

    // Null has no payload, so setting the kind is enough. Add returns a real node, which makes
    // this true and lets the parser go on.
    bool null() override { return Add(ContentJson::Kind::Null) != nullptr; }
    bool boolean(bool value) override {
        Add(ContentJson::Kind::Boolean)->boolean = value;
        return true;
    }
    // The parser sends integers written with a minus sign here and the others to number_unsigned:
    // -5 is stored as Integer, 5 as Unsigned.
    bool number_integer(number_integer_t value) override {
        Add(ContentJson::Kind::Integer)->integer = value;
        return true;
    }
    bool number_unsigned(number_unsigned_t value) override {
        Add(ContentJson::Kind::Unsigned)->unsignedInteger = value;
        return true;
    }
    // Integers too large for 64 bits also arrive here, as the nearest double. The source text in
    // the second parameter is not kept.
    bool number_float(number_float_t value, const string_t&) override {
        Add(ContentJson::Kind::Float)->number = value;
        return true;
    }
    bool string(string_t& value) override {
        Add(ContentJson::Kind::String)->text = std::move(value);
        return true;
    }
    // JSON text has no binary values, so this event does not occur for it; the override exists
    // because the interface requires it.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(ContentJson::Kind::Object); }
    // Holds the key until the value event that follows, when Add moves it into the new child.
    bool key(string_t& value) override {
        key_ = std::move(value);
        return true;
    }
    bool end_object() override {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return Open(ContentJson::Kind::Array); }
    bool end_array() override {
        open_.pop_back();
        return true;
    }
    // Keeps the message for Parse to throw later; returning false stops the parser.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error_ = e.what();
        return false;
    }

    const std::string& error() const { return error_; }
    bool tooDeep() const { return tooDeep_; }

    // The path of the innermost open value.
    std::string OpenPath() const {
        // Follows the last child of each open container, since that is the one being filled. If
        // the inner array of {"a":[1,[2]]} has just been opened, the root gives a and the outer
        // array, with two children, gives [1]: the path is a[1].
        std::string path;
        for (const ContentJson* parent : open_) {
            // A container opened just now has no child to name, so the path ends at the container
            // itself.
            if (parent->children.empty()) break;
            const auto& last = parent->children.back();
            if (parent->kind == ContentJson::Kind::Object) {
                if (!path.empty()) path += '.';
                path += last.key;
            } else {
                path += '[' + std::to_string(parent->children.size() - 1) + ']';
            }
        }
        return path;
    }

private:
    // Creates the node for the next value: the root when nothing is open, otherwise a new last
    // child of the innermost container. Array elements get an empty key.
    ContentJson* Add(ContentJson::Kind kind) {
        ContentJson* node;
        if (open_.empty()) {
            node = &root_;
        } else {
            ContentJson* parent = open_.back();
            parent->children.push_back(
                {parent->kind == ContentJson::Kind::Object ? std::move(key_) : std::string(), {}});
            node = &parent->children.back().value;
        }
        node->kind = kind;
        return node;
    }

    bool Open(ContentJson::Kind kind) {
        ContentJson* node = Add(kind);
        // Checked before the push, so exactly MaxDepth containers may be open at once. With a
        // limit of 3, [[[]]] passes and a fourth opening bracket is refused.
        if (open_.size() >= static_cast<std::size_t>(ZEV::Base::Json::MaxDepth)) {
            tooDeep_ = true;
            // Pushed even though it is refused, so that its parent and position still show up in
            // OpenPath for the message.
            open_.push_back(node);
            return false;
        }
        open_.push_back(node);
        return true;
    }

    ContentJson& root_;
    // Points into the children vectors of the tree; the last entry is the container that the next
    // value joins.
    std::vector<ContentJson*> open_;
    std::string key_;
    std::string error_;
    bool tooDeep_ = false;
};

} // namespace

// Converts either integer form; integers beyond 2^53 in magnitude may be rounded. Other kinds
// return the number field as it stands, so callers should check the kind first.
double ContentJson::AsDouble() const {
    switch (kind) {
    case Kind::Integer:
        return static_cast<double>(integer);
    case Kind::Unsigned:
        return static_cast<double>(unsignedInteger);
    default:
        return number;
    }
}

// Searches from the back, so the last of several equal keys wins: in {"a":1,"a":2} the name a
// finds 2. A node that is not an object has no members to find.
const ContentJson* ContentJson::Find(std::string_view name) const {
    if (kind != Kind::Object) return nullptr;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (it->key == name) return &it->value;
    return nullptr;
}

// Gives strings and numbers as text. Null, booleans, arrays and objects yield an empty string,
// which looks the same as an empty JSON string, so callers that care must test the kind.
std::string ContentJson::TextForm() const {
    switch (kind) {
    case Kind::String:
        return text;
    case Kind::Integer:
        return std::to_string(integer);
    case Kind::Unsigned:
        return std::to_string(unsignedInteger);
    case Kind::Float: {
        // to_chars writes the shortest text that reads back as the same double, at most 24
        // characters, so 32 are enough. It ignores the locale and writes 1.0 as 1.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
        return std::string(buffer, result.ptr);
    }
    default:
        return {};
    }
}

// The words include their article so that they fit into a sentence; the three number kinds read
// alike.
std::string_view ContentJson::KindName() const {
    switch (kind) {
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return "a boolean";
    case Kind::Integer:
    case Kind::Unsigned:
    case Kind::Float:
        return "a number";
    case Kind::String:
        return "a string";
    case Kind::Array:
        return "an array";
    case Kind::Object:
        return "an object";
    }
    return "a value";
}

ContentJson ContentJson::Parse(std::string_view text) {
    // The library's lexer takes a NUL byte for the end of the text and would accept what follows it.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        throw Engine::FormatException("The content is not JSON: a NUL byte at offset " + std::to_string(nul));
    ContentJson root;
    TreeBuilder builder(root);
    // The last two arguments make text after the first value an error and refuse comments.
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                              nlohmann::json::input_format_t::json, true, false);
    // Tested before ok, because a refusal by Open also makes the parse fail but leaves error()
    // empty.
    if (builder.tooDeep())
        throw Engine::FormatException(builder.OpenPath() + ": nesting deeper than " +
                                      std::to_string(ZEV::Base::Json::MaxDepth) + " levels");
    if (!ok) throw Engine::FormatException("The content is not JSON: " + builder.error());
    return root;
}

// Copies a parsed value node by node, keeping its split of signed, unsigned and floating numbers
// and the order of object members.
ContentJson ContentJson::FromJson(const nlohmann::ordered_json& json) {
    ContentJson node;
    switch (json.type()) {
    case nlohmann::ordered_json::value_t::boolean:
        node.kind = Kind::Boolean;
        node.boolean = json.get<bool>();
        break;
    case nlohmann::ordered_json::value_t::number_integer:
        node.kind = Kind::Integer;
        node.integer = json.get<std::int64_t>();
        break;
    case nlohmann::ordered_json::value_t::number_unsigned:
        node.kind = Kind::Unsigned;
        node.unsignedInteger = json.get<std::uint64_t>();
        break;
    case nlohmann::ordered_json::value_t::number_float:
        node.kind = Kind::Float;
        node.number = json.get<double>();
        break;
    case nlohmann::ordered_json::value_t::string:
        node.kind = Kind::String;
        node.text = json.get<std::string>();
        break;
    case nlohmann::ordered_json::value_t::array:
        node.kind = Kind::Array;
        node.children.reserve(json.size());
        for (const auto& element : json)
            node.children.push_back({{}, FromJson(element)});
        break;
    case nlohmann::ordered_json::value_t::object:
        node.kind = Kind::Object;
        node.children.reserve(json.size());
        for (const auto& [key, value] : json.items())
            node.children.push_back({key, FromJson(value)});
        break;
    // Null has nothing to copy and leaves the node as it was constructed.
    default:
        break;
    }
    return node;
}

} // namespace Tarsk::Utils
