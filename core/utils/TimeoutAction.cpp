/*
 * Moves the by-value callback into the member, sparing a second copy.
 */
#include "core/utils/TimeoutAction.h"

namespace Tarsk::Utils {

TimeoutAction::TimeoutAction(std::function<void()> action, float timeout)
    : action_(std::move(action)), timeout_(timeout) {}

} // namespace Tarsk::Utils
