/*
 * Holds what a showing needs until its definition arrives, then creates the icon and later handles
 * its tap. The object has to be owned by a shared_ptr, since both the start and the click obtain
 * pointers to itself.
 */
#include "backend/crosspromo/RunningCrosspromoInstance.h"

#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/Text.h"
#include "engine/time/Time.h"

namespace ZevCommon::Crosspromo {

RunningCrosspromoInstance::RunningCrosspromoInstance(Engine::Ref<Engine::Canvas> canvas, Engine::Vector2 percentPosOnScreen,
                                                     std::string headerText, CrosspromoShowCallback onShow,
                                                     CrosspromoClickCallback onClick)
    : canvas_(std::move(canvas)), percentPosOnScreen_(percentPosOnScreen), headerText_(std::move(headerText)),
      showCallback_(std::move(onShow)), clickCallback_(std::move(onClick)) {}

void RunningCrosspromoInstance::StartWithDefinition(const CrosspromoDefinition& definition) {
    definition_ = definition;
    // Time counts from the start, not from the request. With the default duration, the largest
    // float, the sum stays at that value, so the icon never expires.
    disposeTime_ = Engine::Time::realtimeSinceStartup() + definition.duration;
    // A weak pointer keeps the icon's callback from holding this instance alive after the
    // controller has dropped it.
    std::weak_ptr<RunningCrosspromoInstance> self = weak_from_this();
    iconCreator_ = std::make_unique<CrosspromoIconCreator>(canvas_, percentPosOnScreen_, headerText_, definition.texture,
                                                           [self] {
                                                               if (auto instance = self.lock()) instance->OnCrosspromoClick();
                                                           });
    // Set before the show callback, so that code called from there already sees a started
    // instance.
    started_ = true;
    if (showCallback_) showCallback_();
}

void RunningCrosspromoInstance::Dispose() {
    if (iconCreator_) iconCreator_->Dispose();
}

bool RunningCrosspromoInstance::HasToBeDisposed() const { return Engine::Time::realtimeSinceStartup() > disposeTime_; }

void RunningCrosspromoInstance::OnCrosspromoClick() {
    auto keep = shared_from_this(); // the click callback lets the controller forget this instance
    const std::string link = definition_.clickUrl;
    if (clickCallback_) clickCallback_();
    OpenLink(link);
}

std::optional<std::string> RunningCrosspromoInstance::OpenLink(const std::string& clickUrl) {
    std::string url = clickUrl;
    if (url.find("http://") == std::string::npos && url.find("https://") == std::string::npos) url = "http://" + url;
    const std::string lower = Engine::Text::ToLowerInvariant(url);
    if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) {
        Engine::Debug::LogWarning("Crosspromo: refused to open a link that is not http or https");
        return std::nullopt;
    }
    Engine::Application::OpenUrl(url);
    return url;
}

} // namespace ZevCommon::Crosspromo
