#pragma once
#include <memory>
#include <string>

#include "core/base/IWebRequest.h"
#include "engine/tasks/Task.h"
#include "game/context/ISystem.h"

namespace Tarsk::Systems {

class IWebRequestSystem : public virtual ISystem {
public:
    // A GET request of the address, not yet sent.
    virtual std::shared_ptr<ZEV::Base::IWebRequest> Get(const std::string& url) = 0;
    // Completes when the request is done; fails with Engine::WebRequestException, which carries the
    // request, on a connection, HTTP-status or data-processing error.
    virtual Engine::Task<> SendWebRequest(std::shared_ptr<ZEV::Base::IWebRequest> request) = 0;
};

} // namespace Tarsk::Systems
