#pragma once
// The lighting preset a location is in: the preset data it stands for.
#include <memory>

#include "minigame/location/LightingPresetData.h"

namespace Tarsk::Systems {

class LightingPreset {
public:
    explicit LightingPreset(std::shared_ptr<const LightingPresetData> data) : data_(std::move(data)) {}
    virtual ~LightingPreset() = default;

    const std::shared_ptr<const LightingPresetData>& Data() const { return data_; }

protected:
    void SetData(std::shared_ptr<const LightingPresetData> data) { data_ = std::move(data); }

private:
    std::shared_ptr<const LightingPresetData> data_;
};

} // namespace Tarsk::Systems
