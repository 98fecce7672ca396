#pragma once
// What the game hands the support-desk SDK: the account (key, domain, application id, from the
// deployment's settings "settings/SupportDesk"), the install options, and the conversation options
// with the custom issue fields that describe the player as they are when the configuration is made.
// None of these values is logged.
#include <memory>
#include <string>

#include "engine/base/JsonReader.h"
#include "engine/scene/Fields.h"
#include "engine/sdk/SupportDesk.h"
#include "game/context/ILockitSystem.h"
#include "game/player/IPlayerSystem.h"

namespace Tarsk::Systems {

// The account values of one deployment.
struct SupportDeskSettings {
    std::string apiKey;
    std::string domainName;
    std::string appId;
    ENGINE_DECLARE_FIELDS(SupportDeskSettings)

    // The packed "settings/SupportDesk"; empty values (with a warning) when it is missing or unreadable.
    static SupportDeskSettings Load();
};

class SupportDeskConfig {
public:
    static constexpr const char* AppName = "Morvane Tarsk";

    // Builds InstallConfig and ApiConfig now; the player must be loaded.
    SupportDeskConfig(std::shared_ptr<IPlayerSystem> playerSystem, std::shared_ptr<ILockitSystem> lockitSystem,
                      std::string sdkReceiverName, std::string twoLetterCountryIso,
                      const SupportDeskSettings& account = SupportDeskSettings::Load());

    std::string ApiKey;
    std::string DomainName;
    std::string AppId;
    // Ordered options.
    const Engine::Json& InstallConfig() const { return installConfig; }
    const Engine::Json& ApiConfig() const { return apiConfig; }

    // The current player: decimal id, empty e-mail, name.
    Engine::SupportUser GetAnonymousUser() const;

private:
    Engine::Json GetInstallConfig() const;
    Engine::Json GetApiConfig() const;
    static Engine::Json GetBaseApiConfig();
    Engine::Json GetCustomIssueFields() const;

    std::shared_ptr<IPlayerSystem> playerSystem;
    std::shared_ptr<ILockitSystem> lockitSystem;
    std::string sdkReceiverName;
    std::string twoLetterCountryIso;
    Engine::Json installConfig;
    Engine::Json apiConfig;
};

} // namespace Tarsk::Systems
