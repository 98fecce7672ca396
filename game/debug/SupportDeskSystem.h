#pragma once
// The support desk over the SDK. At the first player load (once) it builds the configuration,
// installs the SDK, registers its delegates, asks for the unread count and listens for the end of a
// conversation; SubmitFeedback logs the anonymous player in and shows the conversation; a
// conversation's end logs out and raises OnFinished. SubmitFeedback before the first player load is
// InvalidOperationException.
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/context/ILockitSystem.h"
#include "game/context/PlayerLoadedSignal.h"
#include "game/context/System.h"
#include "game/debug/ICustomerSupport.h"
#include "game/debug/SupportDeskConfig.h"
#include "game/debug/SupportDeskEventSource.h"
#include "game/player/IPlayerSystem.h"

namespace Tarsk::Systems {

class SupportDeskSystem : public System, public virtual ICustomerSupport {
public:
    // The account comes from "settings/SupportDesk" unless given.
    SupportDeskSystem(Engine::Ref<SupportDeskEventSource> eventSource, std::string twoLetterCountryISO,
                      std::optional<SupportDeskSettings> account = std::nullopt);
    ~SupportDeskSystem() override;

    Engine::Event<>& OnFinished() override { return onFinished; }
    void SubmitFeedback() override;
    void SetLanguage() {}

    // None before the first player load.
    const std::unique_ptr<SupportDeskConfig>& Config() const { return config; }

protected:
    void CreateImpl(const std::shared_ptr<IContext>& context) override;

private:
    void Initialize();
    void InitSDK();
    void SubscribeToEvents();
    void LogIn();
    void OnSessionEnded();

    std::unique_ptr<SupportDeskConfig> config;
    std::shared_ptr<IPlayerSystem> playerSystem;
    std::shared_ptr<ILockitSystem> lockitSystem;
    Engine::Ref<SupportDeskEventSource> eventSource;
    std::string twoLetterCountryISO;
    std::optional<SupportDeskSettings> account;
    Engine::Event<> onFinished;
    std::shared_ptr<PlayerLoadedSignal> playerLoaded;
    PlayerLoadedSignal::Callback initializeCallback;
    Engine::EventHandle sessionEndedHandle = 0;
};

// The mock-up without the SDK: logs at every player load and finishes 2000 ms after SubmitFeedback.
// No context adds it.
class EditorSupportDesk : public System, public virtual ICustomerSupport {
public:
    EditorSupportDesk() = default;
    ~EditorSupportDesk() override;

    Engine::Event<>& OnFinished() override { return onFinished; }
    void SubmitFeedback() override;

protected:
    void CreateImpl(const std::shared_ptr<IContext>& context) override;

private:
    void Initialize();
    static Engine::Task<> FinishLater(std::weak_ptr<EditorSupportDesk> desk);

    Engine::Event<> onFinished;
    std::shared_ptr<PlayerLoadedSignal> playerLoaded;
    PlayerLoadedSignal::Callback initializeCallback;
};

} // namespace Tarsk::Systems
