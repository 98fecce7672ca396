#pragma once
#include <map>
#include <string>

#include "engine/math/Rect.h"

namespace ZEV::Layouts {

// A generated layout: the size a generator decided (if any) and one rectangle per element position, in
// layout space (x right from the left edge, y down from the top edge; (x, y) is the top-left corner).
class LayoutData {
public:
    float Width = 0;
    bool OverrideWidth = false;
    float Height = 0;
    bool OverrideHeight = false;
    std::map<int, Engine::Rect> Elements;

    void Clear();
    void CopyFrom(const LayoutData& other);
    // The size lines, an empty line, then "    k --> (x:…, y:…, width:…, height:…)" for k = 0, 1, …
    // up to the first missing key; every line ends with a line feed.
    std::string ToString() const;
};

} // namespace ZEV::Layouts
