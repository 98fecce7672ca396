#include "ui/text/PairAsset.h"

// The stored fields of PairAsset's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Common::PairAsset, Engine::DataAsset, fontFile, XMLFile, platform, compression)
