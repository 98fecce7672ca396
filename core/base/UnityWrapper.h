#pragma once
// IUnityWrapper over the engine. On Android every request it creates pins the server's public key
// (CustomCertificateHandler); elsewhere the engine's standard certificate validation applies.
#include "core/base/IUnityWrapper.h"

namespace ZEV::Base {

class UnityWrapper : public IUnityWrapper {
public:
    class CustomCertificateHandler;

    // What GetWebRequest gives each request, unlike the engine's own request (no timeout, 32 redirects).
    static constexpr int DefaultTimeoutSeconds = 30;
    static constexpr int DefaultRedirectLimit = 10;

    UnityWrapper() = default;

    Engine::SystemLanguage SystemLanguage() const override;
    std::string GetStringFromPrefs(const std::string& key, const std::string& defaultValue) override;
    // In memory until SavePlayerPrefs.
    void SetStringToPlayerPrefs(const std::string& key, const std::string& value) override;
    // Throws Engine::IOException when the store cannot be written.
    void SavePlayerPrefs() override;
    // A path inside the resources, without extension ("Lockits/settings"); none when there is none.
    // Nothing stays loaded.
    std::optional<std::string> LoadTextFromResources(const std::string& path) override;
    std::shared_ptr<IWebRequest> GetWebRequest(const std::string& url) override;
    Engine::Task<> SendWebRequest(std::shared_ptr<IWebRequest> request) override;
};

} // namespace ZEV::Base
