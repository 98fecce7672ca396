#include "backend/stats/Datapile.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "backend/networking/WebRequest.h"
#include "backend/stats/DatapileUtil.h"
#include "engine/app/Application.h"
#include "engine/app/Prefs.h"
#include "engine/base/Debug.h"
#include "engine/web/WebRequestException.h"

namespace ZevCommon {

Datapile::Datapile(std::string homeUrl) : homeUrl_(std::move(homeUrl)) {
    while (Engine::Prefs::HasKey(DatapileUtil::key(nextId))) ++nextId;
}

std::shared_ptr<DatapileTransaction> Datapile::transaction() {
    return std::make_shared<DatapileTransaction>(shared_from_this());
}

void Datapile::add(const std::string& rows) {
    const std::string key = DatapileUtil::key(nextId);
    try {
        Engine::Prefs::SetString(key, rows);
        Engine::Prefs::Save();
        ++nextId;
    } catch (const std::exception& e) {
        // Nothing half-stored: the key leaves memory too, so the next pile takes this id.
        try {
            Engine::Prefs::DeleteKey(key);
        } catch (const std::exception&) {
        }
        std::string message = "Datapile: the pile could not be stored: ";
        message += e.what();
        Engine::Debug::LogError(message);
    }
}

Engine::Task<> Datapile::send() {
    if (posting_) co_return;
    const int count = nextId - 1;
    nlohmann::ordered_json piles = nlohmann::ordered_json::array();
    for (int id = 1; id <= count; ++id) piles.push_back(Engine::Prefs::GetString(DatapileUtil::key(id)));
    std::string data = piles.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::string line = "Event Data sending: ";
    if (Engine::Application::isDevelopmentBuild())
        line += data;
    else
        line += std::to_string(count) + " piles";
    Engine::Debug::Log(line);
    posting_ = true;
    std::string url = homeUrl_;
    url += "/event/track";
    auto post = Post(weak_from_this(), std::move(url), std::move(data), count);
    co_await post;
}

Engine::Task<> Datapile::Post(std::weak_ptr<Datapile> self, std::string url, std::string data, int count) {
    Engine::OrderedMap<std::string, std::string> form;
    form.insert({"data", std::move(data)});
    auto request = ZEV::Networking::WebRequest::Post(std::move(url), form);
    std::string failure;
    try {
        auto operation = request->SendWebRequest();
        co_await operation;
    } catch (const std::exception& e) {
        failure = request->error().value_or(e.what());
    }
    auto pile = self.lock();
    if (!pile) co_return;
    pile->posting_ = false;
    const auto code = request->responseCode();
    if (failure.empty() && (code < 200 || code > 299)) failure = "HTTP status " + std::to_string(code);
    if (!failure.empty()) {
        Engine::Debug::LogWarning("Event Data sending failed: " + failure);
        co_return;
    }
    pile->Sent(count);
    Engine::Debug::Log("Event Data Sent");
}

void Datapile::Sent(int count) {
    for (int id = 1; id <= count; ++id) Engine::Prefs::DeleteKey(DatapileUtil::key(id));
    // Piles added while the post ran follow on from 1, so ids stay gapless.
    for (int id = count + 1; id < nextId; ++id) {
        const std::string key = DatapileUtil::key(id);
        Engine::Prefs::SetString(DatapileUtil::key(id - count), Engine::Prefs::GetString(key));
        Engine::Prefs::DeleteKey(key);
    }
    nextId -= count;
    try {
        Engine::Prefs::Save();
    } catch (const std::exception& e) {
        std::string message = "Datapile: the sent piles could not be removed from the store: ";
        message += e.what();
        Engine::Debug::LogError(message);
    }
}

} // namespace ZevCommon
