#pragma once

namespace ZEV::Common {

// The format of a kerning data asset: None and Regular are a font's XML table dump, Super the compact
// token form.
enum class Compression {
    None = 0,
    Regular = 1,
    Super = 2,
};

} // namespace ZEV::Common
