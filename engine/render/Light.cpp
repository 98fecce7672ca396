#include "engine/render/Light.h"

// The stored fields of Light's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Light, Behaviour, type_, color_, intensity_, bounceIntensity_, range_, shadows_,
                             shadowStrength_, shadowNearPlane_, renderMode_, cullingMask_, spotAngle_, innerSpotAngle_,
                             shape_)
