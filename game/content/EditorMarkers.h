#pragma once
// The markers the content and scene editing tools read: which members are edited where, left out of
// exports, or tied to a system's method. The game never reads them; they stand beside the records so the
// tools and the records agree.
#include <span>
#include <string_view>
#include <variant>

namespace Tarsk::Content::Model {

// Edited in the content editor; a non-empty file name is the content file that holds the catalogue, an
// empty one edits the value in place.
struct ExposeInEditorAttribute {
    std::string_view FileName;
};

// Left out of the exported content.
struct ExportIgnoreAttribute {};

// Ties a member to a system's method, for the editing tools to call.
struct MethodCallAttribute {
    std::string_view System;
    std::string_view Method;
};

// Shows a member in the inspector only while a property compares to a value. No member uses it.
struct ShowIfAttribute {
    enum class ComparisonType { Equals = 0, NotEqual = 1 };
    std::string_view PropertyName;
    std::variant<std::monostate, bool, int, double, std::string_view> ComparedValue;
    ComparisonType Comparison = ComparisonType::Equals;
};

struct EditorMarker {
    enum class Target { Field, Property, Class };
    // The record's name as its reading table gives it.
    std::string_view record;
    // The member's name; empty for a class marker.
    std::string_view member;
    Target target;
    std::variant<ExposeInEditorAttribute, ExportIgnoreAttribute, MethodCallAttribute> marker;
};

std::span<const EditorMarker> EditorMarkers();

} // namespace Tarsk::Content::Model
