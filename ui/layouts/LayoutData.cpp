/*
 * Empties, copies and prints a generated layout.
 */
#include "ui/layouts/LayoutData.h"

#include <charconv>
#include <cstdio>

namespace ZEV::Layouts {

namespace {

std::string Shortest(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

} // namespace

void LayoutData::Clear() {
    Width = 0;
    Height = 0;
    OverrideWidth = false;
    OverrideHeight = false;
    Elements.clear();
}

void LayoutData::CopyFrom(const LayoutData& other) {
    Width = other.Width;
    Height = other.Height;
    OverrideWidth = other.OverrideWidth;
    OverrideHeight = other.OverrideHeight;
    // The assignment replaces the whole map, so no position from an earlier layout survives.
    Elements = other.Elements;
}

std::string LayoutData::ToString() const {
    std::string out = "Width: " + Shortest(Width) + ", override=" + Flag(OverrideWidth) + "\n";
    out += "Height: " + Shortest(Height) + ", override=" + Flag(OverrideHeight) + "\n\n";
    // Keys are looked up one by one from 0, so with 0, 1 and 3 stored only 0 and 1 are printed.
    for (int key = 0;; ++key) {
        auto found = Elements.find(key);
        if (found == Elements.end()) break;
        const Engine::Rect& r = found->second;
        char line[160];
        std::snprintf(line, sizeof line, "%5d --> (x:%.2f, y:%.2f, width:%.2f, height:%.2f)\n", key,
                      static_cast<double>(r.x()), static_cast<double>(r.y()), static_cast<double>(r.width()),
                      static_cast<double>(r.height()));
        out += line;
    }
    return out;
}

} // namespace ZEV::Layouts
