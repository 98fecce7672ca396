/*
 * Ties the player-load signal and the scene object's conversation events to the support-desk SDK.
 * CreateImpl only looks up its systems and adds a listener; the signal then drives Initialize,
 * which fills config, and SubmitFeedback cannot work before that. The listeners hold weak
 * pointers, so a late callback finds nothing to run, and the destructors take them off. The editor
 * variant waits for the same signal but replaces the SDK with a log line and a timed task.
 */
#include "game/debug/SupportDeskSystem.h"

#include <chrono>

#include "engine/base/Exceptions.h"
#include "engine/log/LogManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/SupportDesk.h"
#include "engine/tasks/Waits.h"
#include "game/context/IContext.h"

namespace Tarsk::Systems {

SupportDeskSystem::SupportDeskSystem(Engine::Ref<SupportDeskEventSource> eventSource, std::string twoLetterCountryISO,
                                     std::optional<SupportDeskSettings> account)
    : eventSource(std::move(eventSource)), twoLetterCountryISO(std::move(twoLetterCountryISO)),
      account(std::move(account)) {}

SupportDeskSystem::~SupportDeskSystem() {
    // Both are still empty if CreateImpl never ran.
    if (playerLoaded && initializeCallback) playerLoaded->RemoveListener(initializeCallback);
    // A handle of 0 means that SubscribeToEvents added no listener.
    if (eventSource && sessionEndedHandle) eventSource->OnSessionEnded.Remove(sessionEndedHandle);
}

void SupportDeskSystem::CreateImpl(const std::shared_ptr<IContext>& context) {
    System::CreateImpl(context);
    playerSystem = context->Get<IPlayerSystem>();
    lockitSystem = context->Get<ILockitSystem>();
    playerLoaded = context->Signals().Get<PlayerLoadedSignal>();
    // The callback is stored in this object, so capturing a shared pointer would make the system
    // own itself and its destructor would never run. shared_from_this also needs an existing
    // shared owner, which rules out doing this in the constructor.
    std::weak_ptr<SupportDeskSystem> weak = std::static_pointer_cast<SupportDeskSystem>(shared_from_this());
    initializeCallback = PlayerLoadedSignal::Callback([weak] {
        if (auto self = weak.lock()) self->Initialize();
    });
    playerLoaded->AddListener(initializeCallback);
}

void SupportDeskSystem::Initialize() {
    // Removed first so that a second player load does not install the SDK again or overwrite
    // sessionEndedHandle, which would leave the earlier listener without a handle to remove it by.
    playerLoaded->RemoveListener(initializeCallback);
    std::string receiverName = eventSource ? eventSource->sceneObject()->name() : std::string();
    if (account)
        config = std::make_unique<SupportDeskConfig>(playerSystem, lockitSystem, receiverName, twoLetterCountryISO, *account);
    else
        config = std::make_unique<SupportDeskConfig>(playerSystem, lockitSystem, receiverName, twoLetterCountryISO);
    // InitSDK reads config, so it must come after the branch above.
    InitSDK();
    SubscribeToEvents();
}

void SupportDeskSystem::InitSDK() {
    Engine::SupportDesk::Install(config->ApiKey, config->DomainName, config->AppId, config->InstallConfig());
    Engine::SupportDesk::RegisterDelegates();
    Engine::SupportDesk::RequestUnreadMessagesCount();
}

void SupportDeskSystem::SubscribeToEvents() {
    // Without a source no conversation end is heard, so this class neither logs out nor raises its
    // finished event.
    if (!eventSource) return;
    std::weak_ptr<SupportDeskSystem> weak = std::static_pointer_cast<SupportDeskSystem>(shared_from_this());
    sessionEndedHandle = eventSource->OnSessionEnded.Add([weak] {
        if (auto self = weak.lock()) self->OnSessionEnded();
    });
}

void SupportDeskSystem::SubmitFeedback() {
    // LogIn dereferences config, so this test has to come before it.
    if (!config)
        throw Engine::InvalidOperationException(
            "The support desk is not set up yet: it is set up when the player has loaded");
    LogIn();
    Engine::SupportDesk::ShowConversation(config->ApiConfig());
}

void SupportDeskSystem::LogIn() { Engine::SupportDesk::Login(config->GetAnonymousUser()); }

void SupportDeskSystem::OnSessionEnded() {
    // Logging out comes before the event: a listener that calls SubmitFeedback at once then logs
    // in afresh, instead of having its new login ended here.
    Engine::SupportDesk::Logout();
    onFinished.Invoke();
}

EditorSupportDesk::~EditorSupportDesk() {
    if (playerLoaded && initializeCallback) playerLoaded->RemoveListener(initializeCallback);
}

void EditorSupportDesk::CreateImpl(const std::shared_ptr<IContext>& context) {
    System::CreateImpl(context);
    playerLoaded = context->Signals().Get<PlayerLoadedSignal>();
    std::weak_ptr<EditorSupportDesk> weak = std::static_pointer_cast<EditorSupportDesk>(shared_from_this());
    initializeCallback = PlayerLoadedSignal::Callback([weak] {
        if (auto self = weak.lock()) self->Initialize();
    });
    playerLoaded->AddListener(initializeCallback);
}

void EditorSupportDesk::Initialize() {
    static const auto logger = Engine::LogManager::GetLogger("EditorSupportDesk");
    logger->Info("Mockup Customer service initialized after player load");
}

void EditorSupportDesk::SubmitFeedback() {
    // Nobody awaits the task. Each call starts its own wait, so two submissions raise the event
    // twice.
    FinishLater(std::static_pointer_cast<EditorSupportDesk>(shared_from_this())).Forget();
}

Engine::Task<> EditorSupportDesk::FinishLater(std::weak_ptr<EditorSupportDesk> desk) {
    Engine::Task<> wait = Engine::Delay(std::chrono::milliseconds(2000));
    co_await wait;
    // The wait holds only a weak pointer and does not prolong the desk's life; the lock keeps the
    // desk alive while its listeners run.
    if (auto self = desk.lock()) self->onFinished.Invoke();
}

} // namespace Tarsk::Systems
