#include "ui/forms/GuidelinesPreset.h"

// The stored fields of GuidelinesPreset's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Forms::GuidelinesPreset, Engine::DataAsset, guidelines)
