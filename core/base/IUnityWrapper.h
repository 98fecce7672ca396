#pragma once
// The engine services the libraries above the core use: stored preferences, built-in text resources,
// the system language and web requests. Other implementations stand in where the engine is absent.
#include <memory>
#include <optional>
#include <string>

#include "core/base/IWebRequest.h"
#include "engine/base/SystemLanguage.h"
#include "engine/tasks/Task.h"

namespace ZEV::Base {

class IUnityWrapper {
public:
    virtual ~IUnityWrapper() = default;

    virtual Engine::SystemLanguage SystemLanguage() const = 0;
    virtual std::string GetStringFromPrefs(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetStringToPlayerPrefs(const std::string& key, const std::string& value) = 0;
    virtual void SavePlayerPrefs() = 0;
    virtual std::optional<std::string> LoadTextFromResources(const std::string& path) = 0;
    // A GET request of the address, not yet sent; the caller owns it.
    virtual std::shared_ptr<IWebRequest> GetWebRequest(const std::string& url) = 0;
    // Sends the request and completes when it succeeded; fails with Engine::WebRequestException when it
    // ended in a connection, protocol or data-processing error.
    virtual Engine::Task<> SendWebRequest(std::shared_ptr<IWebRequest> request) = 0;
};

} // namespace ZEV::Base
