#pragma once
// Reports the first start of an installation (registration) and each login to a statistics server:
// form posts to homeURL + "stats/registration" ({"app"}) and homeURL + "stats/login" ({"app",
// "registrationTs", "playerId"}); homeURL ends with a slash. The replies are not read. Make it with
// std::make_shared: its steps keep it alive while they run.
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

namespace ZevCommon {

class Stats : public std::enable_shared_from_this<Stats> {
public:
    static constexpr const char* REGISTRATION_TS = "registrationTs";

    Stats(std::string app, std::string homeURL, std::string playerId);

    // Stores the registration time and reports the registration on the first run, then the login. The
    // host runs the steps: once it is destroyed, they end.
    Engine::Task<> OnInit(Engine::Ref<Engine::Behaviour> host);
    Engine::Task<> TrackRegistration();
    Engine::Task<> TrackLogin();

    const std::string& app() const { return app_; }
    const std::string& homeURL() const { return homeURL_; }
    const std::string& playerId() const { return playerId_; }

private:
    std::string app_;
    std::string homeURL_;
    std::string playerId_;
};

} // namespace ZevCommon
