/*
 * Changes the player's buffs locally and then reports the change to the backend through the
 * connection system. InitImpl registers the debug command and fetches that connection, so it has
 * to run before a request can be sent. Equip and Unequip await the reply, while Add sends its
 * request and moves on. None of them reads the reply or undoes the local change.
 */
#include "metagame/systems/BuffSystem.h"

#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "game/context/IContext.h"
#include "game/debug/DebugCommands.h"

namespace Tarsk::Systems {

namespace {

void RegisterDebugCommand() {
    // The static initialiser runs once per process, so creating further buff systems does not
    // register the command again.
    static const bool registered = [] {
        DebugCommandParameter buffs;
        buffs.enumNames = std::vector<std::string>{"Radar", "Precision", "Threat", "Clone", "Luck"};
        DebugCommandRegistry::Register(DebugCommandRegistry::Instance<BuffSystem>(
            "add_buff", "add buffs to the player", "Add", std::type_index(typeid(IBuffSystem)), false, {},
            {buffs, DebugCommandParameter::Plain()}));
        return true;
    }();
    (void)registered;
}

} // namespace

void BuffSystem::DeclareFields(Engine::FieldList<BuffSystem>& f) {
    // Exposes the method under "Add", the same method name the debug command is registered with.
    f.Method("Add", &BuffSystem::Add);
}

Engine::Task<> BuffSystem::InitImpl() {
    RegisterDebugCommand();
    auto context = Context();
    // A missing context is not an error here; the null connection is reported by Connection() at
    // the first request.
    connection = context ? context->Get<IConnectionSystem>() : nullptr;
    co_return;
}

std::shared_ptr<IConnectionSystem> BuffSystem::Connection() const {
    if (!connection)
        throw Engine::NullReferenceException(
            "BuffSystem: there is no connection system (set-up has not run)");
    return connection;
}

Engine::Task<> BuffSystem::Equip(::Buff buff) {
    // Holds the system until the reply arrives, even if its other owners let go meanwhile.
    auto self = shared_from_this();
    // With an amount of 0 neither the local flag nor the backend is touched; with 1 or more both
    // are.
    if (BuffModel(buff)->Amount()->Value() == 0) co_return;
    Player().SetBuffEquipped(buff, true);
    ::SetBuffEquippedRequest request;
    request.set_buff(buff);
    request.set_equipped(true);
    auto sending = Connection()->SendRequestAsync<::SetBuffEquippedReply>(request);
    co_await sending;
}

Engine::Task<> BuffSystem::Unequip(::Buff buff) {
    auto self = shared_from_this();
    // Unlike Equip, there is no amount check, so a buff whose amount has dropped to 0 can still be
    // unequipped.
    BuffModel(buff);
    Player().SetBuffEquipped(buff, false);
    ::SetBuffEquippedRequest request;
    request.set_buff(buff);
    request.set_equipped(false);
    auto sending = Connection()->SendRequestAsync<::SetBuffEquippedReply>(request);
    co_await sending;
}

void BuffSystem::Add(::Buff buff, int amount) {
    BuffModel(buff);
    Player().AddBuff(buff, amount);
    ::GibBuffRequest request;
    request.set_buff(buff);
    request.set_amount(amount);
    // Forget drops the task, so the caller never waits for the reply. For an amount of 3, the
    // player's model is changed by 3 on the line above, before the request leaves.
    Connection()->SendRequestAsync<::GibBuffReply>(request).Forget();
}

} // namespace Tarsk::Systems
