#pragma once
#include "engine/scene/DataAsset.h"
#include "engine/scene/TextAsset.h"
#include "engine/ui/Font.h"
#include "ui/text/Compression.h"
#include "ui/text/Platform.h"

namespace ZEV::Common {

// The kerning data of one font: the font, the text asset with its tables, the character map to read
// and the asset's format.
class PairAsset : public Engine::DataAsset {
public:
    Engine::Ref<Engine::Font> fontFile;
    Engine::Ref<Engine::TextAsset> XMLFile;
    Platform platform = Platform::Windows;
    Compression compression = Compression::None;

    ENGINE_DECLARE_FIELDS(PairAsset)
};

} // namespace ZEV::Common
