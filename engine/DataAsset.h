#pragma once
// Authored data held as an engine object (settings, options, libraries): a name and the stored fields
// its type declares, loaded from JSON with Fields::FromJsonOverwrite and copied with Instantiate.
//     class ScrollOptions : public Engine::DataAsset {
//     public:
//         float averageVelocity = 1;
//         ENGINE_DERIVED_FIELDS(ScrollOptions, Engine::DataAsset, averageVelocity)
//     };
//     auto options = Engine::Object::Create<ScrollOptions>();
#include "engine/Fields.h"
#include "engine/Object.h"

namespace Engine {

class DataAsset : public Object {
public:
    DataAsset() = default;
    ENGINE_DERIVED_FIELDS(DataAsset, Object)
};

} // namespace Engine
