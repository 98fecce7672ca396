#include "core/base/UnityWrapper.h"

#include "core/base/CustomCertificateHandler.h"
#include "core/base/UnityWebRequestWrapper.h"
#include "engine/app/Application.h"
#include "engine/app/Prefs.h"
#include "engine/app/Resources.h"

namespace ZEV::Base {

namespace {
// A free coroutine: the frame holds the request, not the wrapper.
Engine::Task<> SendAndWait(std::shared_ptr<IWebRequest> request) { co_await request->SendWebRequest(); }
} // namespace

Engine::SystemLanguage UnityWrapper::SystemLanguage() const { return Engine::Application::systemLanguage(); }

std::string UnityWrapper::GetStringFromPrefs(const std::string& key, const std::string& defaultValue) {
    return Engine::Prefs::GetString(key, defaultValue);
}

void UnityWrapper::SetStringToPlayerPrefs(const std::string& key, const std::string& value) {
    Engine::Prefs::SetString(key, value);
}

void UnityWrapper::SavePlayerPrefs() { Engine::Prefs::Save(); }

std::optional<std::string> UnityWrapper::LoadTextFromResources(const std::string& path) {
    return Engine::Resources::LoadText(path);
}

std::shared_ptr<IWebRequest> UnityWrapper::GetWebRequest(const std::string& url) {
    auto request = Engine::WebRequest::Get(url);
    // A silent server or a redirect loop must not keep a download pending for ever; callers may change both.
    request->SetTimeout(DefaultTimeoutSeconds);
    request->SetRedirectLimit(DefaultRedirectLimit);
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android)
        request->SetCertificateHandler(std::make_shared<CustomCertificateHandler>());
    return std::make_shared<UnityWebRequestWrapper>(std::move(request));
}

Engine::Task<> UnityWrapper::SendWebRequest(std::shared_ptr<IWebRequest> request) {
    if (!request) return Engine::Task<>::FromException(Engine::ArgumentNullException());
    return SendAndWait(std::move(request));
}

} // namespace ZEV::Base
