#pragma once
#include "game/content/ContentEnums.h"
#include "messages/messages.pb.h"

namespace Tarsk::Code::Helper {

// Between the wire's pack source and the content's reward source: the same names, other numbers.
// A value outside 0..6 throws ArgumentOutOfRangeException naming 'type'.
class RewardHelper {
public:
    static Content::Model::Enums::RewardSource ToRewardSource(::GrantedItemPackInfo_Source type);
    static ::GrantedItemPackInfo_Source FromRewardSource(Content::Model::Enums::RewardSource type);
};

} // namespace Tarsk::Code::Helper
