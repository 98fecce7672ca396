/*
 * Load settles the address and hands over to Download, a coroutine that sends the request, sorts
 * HTTP and connection errors from other failures and parses the text.
 */
#include "localisation/WebRequestLockitSource.h"

#include "engine/base/Exceptions.h"
#include "engine/web/WebRequestException.h"

namespace ZEV::LockitManager {

namespace {
// Disposes the request on each way out of the coroutine, by return or by exception; the downloaded
// text is parsed before that.
struct DisposeOnExit {
    std::shared_ptr<Base::IWebRequest> request;
    ~DisposeOnExit() { request->Dispose(); }
};

bool Failed(const Base::IWebRequest& request) { return request.isNetworkError() || request.isHttpError(); }
} // namespace

WebRequestLockitSource::WebRequestLockitSource(std::shared_ptr<Base::IUnityWrapper> unityWrapper, UrlForLanguage urlGenerator)
    : unityWrapper(std::move(unityWrapper)), urlGenerator(std::move(urlGenerator)) {
    if (!this->unityWrapper) throw Engine::ArgumentNullException("unityWrapper");
}

void WebRequestLockitSource::UpdateUrlGenerator(UrlForLanguage getUrlForLanguage) {
    urlGenerator = std::move(getUrlForLanguage);
}

Engine::Task<LockitData> WebRequestLockitSource::Load(std::string language) {
    if (!urlGenerator)
        return Engine::Task<LockitData>::FromException(
            Engine::InvalidOperationException("WebRequestLockitSource.Load: no address function"));
    // Load is not a coroutine, so an exception from the address function, or from shared_from_this
    // when no shared_ptr owns the source, is turned into a failed task here.
    try {
        return Download(shared_from_this(), urlGenerator(language).value_or(""));
    } catch (...) {
        return Engine::Task<LockitData>::FromException(std::current_exception());
    }
}

Engine::Task<LockitData> WebRequestLockitSource::Download(std::shared_ptr<WebRequestLockitSource> self, std::string url) {
    DisposeOnExit request{self->unityWrapper->GetWebRequest(url)};
    // The wrapper fails the send on an HTTP or connection error; both are an answer here, not a fault.
    bool answeredWithError = false;
    try {
        co_await self->unityWrapper->SendWebRequest(request.request);
    } catch (const Engine::WebRequestException&) {
        // An exception that the request's own error flags do not confirm is passed on and fails
        // the task.
        if (!Failed(*request.request)) throw;
        answeredWithError = true;
    }
    // The flags are read again for a send that ended without throwing.
    if (answeredWithError || Failed(*request.request)) co_return LockitData(LockitDataStatus::Error, std::nullopt);
    co_return LockitData(LockitDataStatus::Success, self->ParseLockits(request.request->downloadedText()));
}

} // namespace ZEV::LockitManager
