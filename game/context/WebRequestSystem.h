#pragma once
// Web requests through the core's engine wrapper, so requests on Android carry its pinned-key check.
#include <memory>

#include "core/base/IUnityWrapper.h"
#include "game/context/IWebRequestSystem.h"
#include "game/context/System.h"

namespace Tarsk::Systems {

class WebRequestSystem : public System, public virtual IWebRequestSystem {
public:
    WebRequestSystem();

    std::shared_ptr<ZEV::Base::IWebRequest> Get(const std::string& url) override;
    Engine::Task<> SendWebRequest(std::shared_ptr<ZEV::Base::IWebRequest> request) override;

private:
    std::shared_ptr<ZEV::Base::IUnityWrapper> wrapper;
};

} // namespace Tarsk::Systems
