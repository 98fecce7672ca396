// libFuzzer target on the content reader. Text is read into a tree or refused with FormatException,
// never read when the JSON library refuses it or when it holds a NUL byte; the tree, written back as
// JSON, reads back the same; and the model is read or refused with FormatException.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "engine/fuzz/Fuzz.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentModel.h"

namespace {

using Tarsk::Utils::ContentJson;
using Kind = ContentJson::Kind;

// False for a number past the double range, which JSON text cannot hold.
bool Write(const ContentJson& node, std::string& out) {
    switch (node.kind) {
    case Kind::Null: out += "null"; return true;
    case Kind::Boolean: out += node.boolean ? "true" : "false"; return true;
    // The reader gives a signed integer only for text with a minus sign, "-0" too: written as "0" it
    // would read back unsigned.
    case Kind::Integer: out += node.integer == 0 ? "-0" : std::to_string(node.integer); return true;
    case Kind::Unsigned: out += std::to_string(node.unsignedInteger); return true;
    case Kind::Float:
        out += nlohmann::json(node.number).dump();
        return std::isfinite(node.number);
    case Kind::String: out += nlohmann::json(node.text).dump(); return true;
    case Kind::Array:
    case Kind::Object: {
        const bool object = node.kind == Kind::Object;
        out += object ? '{' : '[';
        bool finite = true;
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (i > 0) out += ',';
            if (object) out += nlohmann::json(node.children[i].key).dump() + ':';
            finite &= Write(node.children[i].value, out);
        }
        out += object ? '}' : ']';
        return finite;
    }
    }
    return false;
}

bool Same(const ContentJson& a, const ContentJson& b) {
    if (a.kind != b.kind || a.boolean != b.boolean || a.integer != b.integer ||
        a.unsignedInteger != b.unsignedInteger || a.number != b.number || a.text != b.text ||
        a.children.size() != b.children.size())
        return false;
    for (std::size_t i = 0; i < a.children.size(); ++i)
        if (a.children[i].key != b.children[i].key || !Same(a.children[i].value, b.children[i].value)) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ContentJson tree;
    try {
        tree = ContentJson::Parse(text);
    } catch (const Engine::FormatException&) {
        return 0;
    }
    KTVR_FUZZ_REQUIRE(text.find('\0') == std::string::npos);
    KTVR_FUZZ_REQUIRE(nlohmann::json::accept(text));
    std::string written;
    if (Write(tree, written)) KTVR_FUZZ_REQUIRE(Same(ContentJson::Parse(written), tree));
    try {
        KTVR_FUZZ_REQUIRE(Tarsk::Content::Model::ContentModel::Read(text) != nullptr);
    } catch (const Engine::FormatException&) {
    }
    return 0;
}
