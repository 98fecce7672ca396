#pragma once

namespace ZEV::Common {

// How a kerning table stores its values: Array, one full row per left glyph; Mixed, rows for the first
// 500 glyphs and a map per left glyph for pairs that reach beyond them.
enum class StoreMode {
    Array = 0,
    Mixed = 1,
};

} // namespace ZEV::Common
