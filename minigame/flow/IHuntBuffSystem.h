#pragma once
// The two buff look-ups the hunt reads. game/'s IBuffSystem (Equip, Unequip) is being added beside
// this work; until it lands the hunt names the least it needs here, and the buff systems implement it.
#include <cstdint>
#include <memory>

#include "game/content/BuffContentModel.h"
#include "game/context/ISystem.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

class IHuntBuffSystem : public virtual ISystem {
public:
    virtual std::int32_t GetAmountOfBuff(::Buff buff) const = 0;
    // The buff's content record, none when unknown.
    virtual std::shared_ptr<const Content::Model::Mocks::BuffContentModel> GetContent(::Buff buff) const = 0;
    // The buff's content of kind T, none when it is of another kind.
    template <class T>
    std::shared_ptr<const T> Get(::Buff buff) const {
        return std::dynamic_pointer_cast<const T>(GetContent(buff));
    }
};

} // namespace Tarsk::Systems
