#pragma once
// The aiming sensitivity as the settings screens show it: a slider from -5 to 5 over the stored
// controller sensitivity modifier from 0.5 to 1.5, the middle of the slider being a modifier of 1.
namespace Tarsk::Model::SensitivityScale {

inline constexpr float SliderMin = -5.0f;
inline constexpr float SliderMax = 5.0f;
inline constexpr float ModifierMin = 0.5f;

// The slider position of a modifier; a modifier outside 0.5 to 1.5 gives the nearer end.
float GetSensitivity(float modifier);
// The modifier of a slider position; a position outside -5 to 5 gives the nearer end.
float GetSensitivityModifier(float sensitivity);

} // namespace Tarsk::Model::SensitivityScale
