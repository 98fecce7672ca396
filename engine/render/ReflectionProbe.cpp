#include "engine/render/ReflectionProbe.h"

// The stored fields of ReflectionProbe's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::ReflectionProbe, Behaviour, importance_, intensity_, size_, center_, resolution_,
                             hdr_, shadowDistance_, clearFlags_, backgroundColor_, cullingMask_, nearClipPlane_,
                             farClipPlane_, bakedTexture_)
