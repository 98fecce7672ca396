#pragma once

namespace ZEV::Common {

// The character-map platforms of a font, numbered as in the font's own tables.
enum class Platform {
    Unicode = 0,
    Macintosh = 1,
    Windows = 3,
    Custom = 4,
};

} // namespace ZEV::Common
