/*
 * Forwards profile changes to the backend and feeds the backend's level messages into the local
 * player model. InitImpl must run first: it fetches the connection that the requests use through
 * Connection() and registers two message handlers on it. Data flows out through the request
 * coroutines and back through those handlers, which look the player model up anew for each
 * message.
 */
#include "metagame/systems/MetagamePlayerSystem.h"

#include "engine/base/Exceptions.h"
#include "game/context/IContext.h"
#include "game/debug/DebugCommands.h"
#include "game/ui/IWindowSystem.h"
#include "metagame/screens/profile/PlayerProfileView.h"

namespace Tarsk::Systems {

namespace {

void RegisterDebugCommand() {
    // The function-local static runs the lambda once per process, so initialising a second system
    // does not register add_xp again.
    static const bool registered = [] {
        DebugCommandRegistry::Register(DebugCommandRegistry::Instance<MetagamePlayerSystem>(
            "add_xp", "grant experience to the player", "AddXP", std::type_index(typeid(IPlayerSystem)),
            false));
        return true;
    }();
    (void)registered;
}

} // namespace

void MetagamePlayerSystem::DeclareFields(Engine::FieldList<MetagamePlayerSystem>& f) {
    f.Method("AddXP", &MetagamePlayerSystem::AddXP);
}

Engine::Task<> MetagamePlayerSystem::InitImpl() {
    RegisterDebugCommand();
    auto context = Context();
    connection = context ? context->Get<IConnectionSystem>() : nullptr;
    // Without a connection, initialisation ends quietly; the first call that sends a request then
    // throws from Connection().
    if (!connection) co_return;
    // The handlers hold the system weakly, so they do not keep it alive, and a message that comes
    // after its end is ignored.
    std::weak_ptr<MetagamePlayerSystem> weak =
        std::static_pointer_cast<MetagamePlayerSystem>(shared_from_this());
    connection->Register<::PlayerLevelInfo>([weak](const ::PlayerLevelInfo& info) {
        auto self = weak.lock();
        if (!self) return;
        if (auto player = self->Player()) player->Update(info);
    });
    connection->Register<::LevelUpInfo>([weak](const ::LevelUpInfo& info) {
        auto self = weak.lock();
        if (!self) return;
        if (auto player = self->Player()) player->Update(info);
    });
}

std::shared_ptr<IConnectionSystem> MetagamePlayerSystem::Connection() const {
    if (!connection)
        throw Engine::NullReferenceException(
            "MetagamePlayerSystem: there is no connection system (set-up has not run)");
    return connection;
}

Engine::Task<> MetagamePlayerSystem::ChangeName(std::string newName) {
    // The coroutine frame itself holds only a raw this pointer; self keeps the system alive while
    // the request is pending.
    auto self = shared_from_this();
    if (auto player = Player()) player->ChangeName(newName);
    ::SetNameRequest request;
    request.set_new_name(newName);
    auto sending = Connection()->SendRequestAsync<::SetNameReply>(request);
    co_await sending;
}

Engine::Task<std::string> MetagamePlayerSystem::RandomizeName() {
    auto self = shared_from_this();
    auto sending = Connection()->SendRequestAsync<::ChangeNameReply>(::ChangeNameRequest());
    ::ChangeNameReply reply = co_await sending;
    std::string name = reply.new_name();
    // Reached only if the await did not throw; the name is returned even when no player model is
    // loaded.
    if (auto player = Player()) player->ChangeName(name);
    co_return name;
}

Engine::Task<> MetagamePlayerSystem::ChangeAvatar(std::string newAvatarId) {
    auto self = shared_from_this();
    if (auto player = Player()) player->ChangeAvatar(newAvatarId);
    ::ChangeAvatarRequest request;
    request.set_avatar_id(newAvatarId);
    auto sending = Connection()->SendRequestAsync<::ChangeAvatarReply>(request);
    co_await sending;
}

void MetagamePlayerSystem::OpenProfile() {
    auto context = Context();
    auto windows = context ? context->Get<IWindowSystem>() : nullptr;
    if (!windows)
        throw Engine::NullReferenceException("MetagamePlayerSystem.OpenProfile: there is no window system");
    auto model = std::make_shared<ViewModels::PlayerProfileViewModel>(context, true);
    windows->AddWindow<Views::PlayerProfileView>(std::move(model)).Forget();
}

void MetagamePlayerSystem::AddXP(int xp) {
    ::GibXpRequest request;
    // Nothing is added to the local player model here.
    request.set_amount(xp);
    Connection()->SendRequestAsync<::GibXpReply>(request).Forget();
}

} // namespace Tarsk::Systems
