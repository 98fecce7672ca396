/*
 * Forwards both calls to one wrapper made with the system: a caller obtains a request from Get,
 * then passes it to SendWebRequest and awaits the returned task.
 */
#include "game/context/WebRequestSystem.h"

#include "core/base/UnityWrapper.h"

namespace Tarsk::Systems {

WebRequestSystem::WebRequestSystem() : wrapper(std::make_shared<ZEV::Base::UnityWrapper>()) {}

std::shared_ptr<ZEV::Base::IWebRequest> WebRequestSystem::Get(const std::string& url) {
    return wrapper->GetWebRequest(url);
}

Engine::Task<> WebRequestSystem::SendWebRequest(std::shared_ptr<ZEV::Base::IWebRequest> request) {
    return wrapper->SendWebRequest(std::move(request));
}

} // namespace Tarsk::Systems
