/*
 * Builds the option sets for the support-desk SDK as JSON objects. Load reads the account values,
 * which the constructor copies before it builds the install options and then the conversation
 * options. The latter are the fixed base options plus the issue fields, which need a player, so
 * construction fails without one. Both sets are snapshots: a later change of name, level or
 * language does not reach them, while GetAnonymousUser reads the player afresh at each call.
 */
#include "game/debug/SupportDeskConfig.h"

#include "engine/app/Application.h"
#include "engine/app/Resources.h"
#include "engine/base/Exceptions.h"
#include "engine/log/LogManager.h"
#include "game/player/IPlayerModel.h"

namespace Tarsk::Systems {

using Engine::Json;

namespace {

const std::shared_ptr<Engine::Logger>& Log() {
    static const auto logger = Engine::LogManager::GetLogger("SupportDeskConfig");
    return logger;
}

// Treats a missing player system and a system without a player alike, by throwing, so callers can
// use the result without a null check.
std::shared_ptr<Model::IPlayerModel> PlayerOf(const std::shared_ptr<IPlayerSystem>& playerSystem) {
    std::shared_ptr<Model::IPlayerModel> player = playerSystem ? playerSystem->Player() : nullptr;
    if (!player) throw Engine::InvalidOperationException("The support desk needs a loaded player");
    return player;
}

} // namespace

SupportDeskSettings SupportDeskSettings::Load() {
    SupportDeskSettings settings;
    std::optional<std::string> text = Engine::Resources::LoadText("settings/SupportDesk");
    if (!text) {
        Log()->Warn("The support-desk settings \"settings/SupportDesk\" are missing");
        return settings;
    }
    try {
        // Text that cannot be parsed raises an exception, which is caught here, so a bad settings
        // file leads to a warning and does not stop the caller.
        Engine::Fields::FromJsonOverwrite(*text, settings);
    } catch (const std::exception&) {
        // The exception's own text is left out of the log, as a parse error may quote the input,
        // and that holds the account key.
        Log()->Warn("The support-desk settings \"settings/SupportDesk\" could not be read");
    }
    return settings;
}

SupportDeskConfig::SupportDeskConfig(std::shared_ptr<IPlayerSystem> playerSystem,
                                     std::shared_ptr<ILockitSystem> lockitSystem, std::string sdkReceiverName,
                                     std::string twoLetterCountryIso, const SupportDeskSettings& account)
    : ApiKey(account.apiKey), DomainName(account.domainName), AppId(account.appId),
      playerSystem(std::move(playerSystem)), lockitSystem(std::move(lockitSystem)),
      sdkReceiverName(std::move(sdkReceiverName)), twoLetterCountryIso(std::move(twoLetterCountryIso)) {
    // Built in the body, when the members are all initialised: the install options read
    // sdkReceiverName, and the API options read both systems and the country code.
    installConfig = GetInstallConfig();
    apiConfig = GetApiConfig();
}

Json SupportDeskConfig::GetInstallConfig() const {
    Json config = Json::object();
    // The key is the SDK's own constant, so it matches what the SDK looks up; the other options
    // are spelled out as text.
    config[Engine::SupportDesk::kCallbackReceiverKey] = sdkReceiverName;
    config["enableInAppNotification"] = "no";
    config["enableDefaultFallbackLanguage"] = "yes";
    config["disableEntryExitAnimations"] = "no";
    config["enableInboxPolling"] = "no";
    config["enableLogging"] = "yes";
    config["enableAutomaticThemeSwitching"] = "yes";
    config["disableErrorReporting"] = "no";
    config["screenOrientation"] = -1;
    config["supportedFileFormats"] = Json::array({"token"});
    return config;
}

// Static because these options depend on no player or account; GetApiConfig starts from them and
// adds the one part that does.
Json SupportDeskConfig::GetBaseApiConfig() {
    Json config = Json::object();
    config["enableContactUs"] = "always";
    config["gotoConversationAfterContactUs"] = "no";
    config["requireEmail"] = "no";
    config["hideNameAndEmail"] = "no";
    config["enableFullPrivacy"] = "yes";
    config["showSearchOnNewConversation"] = "no";
    config["showConversationResolutionQuestion"] = "yes";
    config["enableTypingIndicator"] = "yes";
    config["showConversationInfoScreen"] = "yes";
    return config;
}

Json SupportDeskConfig::GetApiConfig() const {
    Json config = GetBaseApiConfig();
    // This is the step that can throw: the issue fields are read from the player at this moment.
    config[Engine::SupportDesk::kCustomIssueFieldsKey] = GetCustomIssueFields();
    return config;
}

Json SupportDeskConfig::GetCustomIssueFields() const {
    std::shared_ptr<Model::IPlayerModel> player = PlayerOf(playerSystem);
    const std::string id = std::to_string(player->Id()->Value());
    // A player without a name is sent with empty text, so the field is present in either case.
    const std::string name = player->Name()->Value().value_or("");
    std::string line = "USING APP NAME:";
    line += AppName;
    Log()->Info(line);
    Json fields = Json::object();
    // Each field is a pair of type tag and text, and numbers are sent as text too: a player id of
    // 42 becomes ["n", "42"].
    auto field = [&](const char* key, const char* type, const std::string& value) {
        fields[key] = Json::array({type, value});
    };
    field("app_name", "sl", AppName);
    field("player_id", "n", id);
    field("player_name", "sl", name);
    field("device_name", "sl", Engine::Application::deviceModel());
    field("app_version_number", "sl", Engine::Application::version());
    // The localisation system is optional here: without it the language is empty text, whereas a
    // missing player throws.
    field("game_language", "sl", lockitSystem ? lockitSystem->Language() : std::string());
    field("clan_name", "sl", "NOT IMPLEMENTED");
    // Carries the same id as player_id, under a second key; a change to one should keep the two
    // equal.
    field("game_player_id", "n", id);
    field("player_level", "n", std::to_string(player->PlayerLevel()->Value()));
    field("country", "sl", twoLetterCountryIso);
    field("platform", "sl", Engine::Application::platformName());
    field("vip_status", "sl", "NOT IMPLEMENTED");
    return fields;
}

Engine::SupportUser SupportDeskConfig::GetAnonymousUser() const {
    // Looks the player up again instead of reusing the stored options, so it gives the current
    // name, and it throws if the player is no longer there.
    std::shared_ptr<Model::IPlayerModel> player = PlayerOf(playerSystem);
    return Engine::SupportUser{std::to_string(player->Id()->Value()), "", player->Name()->Value().value_or("")};
}

} // namespace Tarsk::Systems

// The stored fields of SupportDeskConfig's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Systems::SupportDeskSettings, apiKey, domainName, appId)
