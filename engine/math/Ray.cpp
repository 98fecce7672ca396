/*
 * Normalises the direction on construction, so GetPoint's distance is a true length.
 */
#include "engine/math/Ray.h"

namespace Engine {

Ray::Ray(const Vector3& origin, const Vector3& direction) : origin_(origin), direction_(direction.normalized()) {}

} // namespace Engine
