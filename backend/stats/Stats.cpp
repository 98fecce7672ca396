#include "backend/stats/Stats.h"

#include <exception>

#include "backend/networking/WebRequest.h"
#include "backend/stats/Util.h"
#include "engine/app/Prefs.h"
#include "engine/base/Debug.h"

namespace ZevCommon {

namespace {
// Posts the form and waits for the answer, whatever it is.
Engine::Task<> PostForm(std::string url, std::shared_ptr<Engine::WebForm> form) {
    auto request = ZEV::Networking::WebRequest::Post(std::move(url), *form);
    try {
        auto operation = request->SendWebRequest();
        co_await operation;
    } catch (const std::exception&) {
        // Network failures are not reported: the statistics are best effort.
    }
}
} // namespace

Stats::Stats(std::string app, std::string homeURL, std::string playerId)
    : app_(std::move(app)), homeURL_(std::move(homeURL)), playerId_(std::move(playerId)) {}

Engine::Task<> Stats::OnInit(Engine::Ref<Engine::Behaviour> host) {
    auto self = shared_from_this();
    if (!Engine::Prefs::HasKey(REGISTRATION_TS)) {
        Engine::Prefs::SetInt(REGISTRATION_TS, Util::now());
        try {
            Engine::Prefs::Save();
        } catch (const std::exception& e) {
            std::string message = "Stats: the registration time could not be stored: ";
            message += e.what();
            Engine::Debug::LogError(message);
        }
        auto registration = self->TrackRegistration();
        co_await registration;
        if (!host.alive()) co_return;
    }
    auto login = self->TrackLogin();
    co_await login;
}

Engine::Task<> Stats::TrackRegistration() {
    auto self = shared_from_this();
    auto form = std::make_shared<Engine::WebForm>();
    form->AddField("app", app_);
    std::string url = homeURL_;
    url += "stats/registration";
    auto post = PostForm(url, form);
    co_await post;
    Engine::Debug::Log("REGISTRATION: " + url);
}

Engine::Task<> Stats::TrackLogin() {
    auto self = shared_from_this();
    auto form = std::make_shared<Engine::WebForm>();
    form->AddField("app", app_);
    form->AddField(REGISTRATION_TS, std::to_string(Engine::Prefs::GetInt(REGISTRATION_TS)));
    form->AddField("playerId", playerId_);
    std::string url = homeURL_;
    url += "stats/login";
    auto post = PostForm(url, form);
    co_await post;
}

} // namespace ZevCommon
