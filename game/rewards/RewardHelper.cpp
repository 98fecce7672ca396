#include "game/rewards/RewardHelper.h"

#include <array>
#include <string>

#include "engine/base/Exceptions.h"

namespace Tarsk::Code::Helper {

namespace {
// Indexed by the incoming value; maps each name to the same name, so it is its own inverse.
constexpr std::array<int, 7> kSources = {1, 0, 3, 2, 4, 5, 6};

int Convert(int type) {
    if (type < 0 || type >= static_cast<int>(kSources.size()))
        throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. "
                                                  "(Parameter 'type')\nActual value was " +
                                                  std::to_string(type) + ".");
    return kSources[static_cast<std::size_t>(type)];
}
} // namespace

Content::Model::Enums::RewardSource RewardHelper::ToRewardSource(::GrantedItemPackInfo_Source type) {
    return static_cast<Content::Model::Enums::RewardSource>(Convert(static_cast<int>(type)));
}

::GrantedItemPackInfo_Source RewardHelper::FromRewardSource(Content::Model::Enums::RewardSource type) {
    return static_cast<::GrantedItemPackInfo_Source>(Convert(static_cast<int>(type)));
}

} // namespace Tarsk::Code::Helper
