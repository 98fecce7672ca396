#pragma once
// A lockit source that downloads the file of a language; subclasses parse it. Made by
// std::make_shared: a download holds its source until it ends.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/base/IUnityWrapper.h"
#include "localisation/ILockitSource.h"

namespace ZEV::LockitManager {

class WebRequestLockitSource : public ILockitSource, public std::enable_shared_from_this<WebRequestLockitSource> {
public:
    // None stands for the empty address.
    using UrlForLanguage = std::function<std::optional<std::string>(const std::string& language)>;

    // The address function may be given later, but before the first Load.
    explicit WebRequestLockitSource(std::shared_ptr<Base::IUnityWrapper> unityWrapper, UrlForLanguage urlGenerator = {});

    // The next Load asks this function for its address.
    void UpdateUrlGenerator(UrlForLanguage getUrlForLanguage);

    // Error when the request could not connect or was answered with an HTTP error; otherwise the parsed
    // download. A download that does not parse fails the task with the parser's exception, as does
    // any other failure of the request, and a Load before an address function was given fails with
    // InvalidOperationException. The request is disposed when Load ends.
    Engine::Task<LockitData> Load(std::string language) override;
    virtual LockitMap ParseLockits(const std::string& text) = 0;

protected:
    std::shared_ptr<Base::IUnityWrapper> unityWrapper;
    UrlForLanguage urlGenerator;

private:
    static Engine::Task<LockitData> Download(std::shared_ptr<WebRequestLockitSource> self, std::string url);
};

} // namespace ZEV::LockitManager
