#pragma once

namespace Tarsk::Model {

// The grade of an unlocked weapon trait, from the tier its value falls in.
enum class WeaponTraitLevel { Locked, Bronze, Silver, Gold };

} // namespace Tarsk::Model
