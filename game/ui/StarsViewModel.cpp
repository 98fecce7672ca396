/*
 * Builds the whole row of stars in the constructor: the counts are brought into range first, then
 * one StarViewModel is made per star and the finished list is wrapped in an observable value.
 */
#include "game/ui/StarsViewModel.h"

#include <algorithm>
#include <utility>

#include "engine/base/Debug.h"
#include "engine/base/Format.h"
#include "engine/base/SmallBlocks.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Systems {

StarViewModel::StarViewModel(bool isActive)
    : isActiveStateSwitch(std::allocate_shared<ZEV::MVVM::ModifiableValue<std::string>>(
          Engine::detail::SmallBlockAllocator<ZEV::MVVM::ModifiableValue<std::string>>{},
          isActive ? "active" : "inactive")) {}

StarsViewModel::StarsViewModel(std::shared_ptr<IContext> context, int amount, int actives)
    : TarskViewModel(std::move(context)) {
    // The count is fixed first because std::clamp needs its lower bound not to exceed its upper
    // one. Amount 3 with 5 actives gives 3 of 3 and a warning; amount -2 gives an empty row.
    const int count = std::max(amount, 0);
    const int active = std::clamp(actives, 0, count);
    if (active != actives || count != amount)
        Engine::Debug::LogWarning(Engine::Format("StarsViewModel: {0} active stars of {1} are shown as {2} of {3}",
                                                 actives, amount, active, count));
    StarList list;
    list.reserve(static_cast<std::size_t>(count));
    // Active stars come first: count 3 and active 2 give active, active, inactive.
    for (int i = 0; i < count; ++i) list.push_back(std::allocate_shared<StarViewModel>(Engine::detail::SmallBlockAllocator<StarViewModel>{}, i < active));
    stars = std::make_shared<ZEV::MVVM::ModifiableValue<StarList>>(std::move(list));
}

} // namespace Tarsk::Systems
