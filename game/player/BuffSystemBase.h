#pragma once
// What every buff system does on the player model it was given: finds a buff's model, uses up one of
// each equipped buff at a hunt's start, reads the amount left and the buff's content record. The
// metagame's and the local game's buff systems derive from it and add how equipping is carried out.
// A buff missing from the player's dictionary or the content's table is KeyNotFoundException; any
// operation on the player before Load is NullReferenceException.
#include <cstdint>
#include <memory>
#include <string>

#include "game/context/System.h"
#include "game/player/IBuffSystem.h"
#include "game/player/IPlayerModel.h"

namespace Tarsk::Systems {

class BuffSystemBase : public System, public virtual IBuffSystem {
public:
    void Load(std::shared_ptr<Model::IPlayerModel> player) override;
    // One less of each equipped buff, in the dictionary's order (a buff reaching 0 unequips itself);
    // nothing is sent.
    void Consume() override;
    std::int32_t GetAmountOfBuff(::Buff buff) const override;
    // The content's record of the buff; none for a record that is none.
    std::shared_ptr<const Content::Model::Mocks::BuffContentModel> GetContent(::Buff buff) const override;

protected:
    // `owner` names the system in the failures' texts ("BuffSystem: there is no player model ...").
    explicit BuffSystemBase(std::string owner);

    Model::IPlayerModel& Player() const;
    std::shared_ptr<IBuffModel> BuffModel(::Buff buff) const;
    [[noreturn]] static void Missing(::Buff buff);

private:
    std::string owner;
    std::shared_ptr<Model::IPlayerModel> player;
};

} // namespace Tarsk::Systems
