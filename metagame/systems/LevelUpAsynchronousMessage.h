#pragma once
#include "messages/messages.pb.h"
#include "metagame/systems/IAsynchronousMessageModel.h"

namespace Tarsk::Model {

// A level-up to show in the level-up window.
class LevelUpAsynchronousMessage : public IAsynchronousMessageModel {
public:
    explicit LevelUpAsynchronousMessage(::LevelUpInfo proto) : proto(std::move(proto)) {}

    AsynchronousMessageType Type() const override { return AsynchronousMessageType::LevelUp; }
    const ::LevelUpInfo& Proto() const { return proto; }

private:
    ::LevelUpInfo proto;
};

} // namespace Tarsk::Model
