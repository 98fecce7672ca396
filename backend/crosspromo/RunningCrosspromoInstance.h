#pragma once
// One showing of the cross-promotion icon: made while the definition may still be on its way, started
// with it (icon spawned, disposeTime set, show callback run), disposed by expiry, a tap or a new
// showing. A tap runs the click callback, then opens the definition's link in the system browser:
// "http://" is put in front of a link holding neither "http://" nor "https://", and only a link that
// then begins with "http://" or "https://" (any case) is opened; any other is refused with the warning
// "Crosspromo: refused to open a link that is not http or https" (the link comes from the server).
#include <memory>
#include <optional>
#include <string>

#include "backend/crosspromo/CrosspromoCallbacks.h"
#include "backend/crosspromo/CrosspromoDefinition.h"
#include "backend/crosspromo/CrosspromoIconCreator.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"

namespace ZevCommon::Crosspromo {

class RunningCrosspromoInstance : public std::enable_shared_from_this<RunningCrosspromoInstance> {
public:
    RunningCrosspromoInstance(Engine::Ref<Engine::Canvas> canvas, Engine::Vector2 percentPosOnScreen,
                              std::string headerText, CrosspromoShowCallback onShow, CrosspromoClickCallback onClick);

    void StartWithDefinition(const CrosspromoDefinition& definition);
    // Destroys the icon.
    void Dispose();
    // Real time is past disposeTime.
    bool HasToBeDisposed() const;
    bool started() const { return started_; }
    float disposeTime() const { return disposeTime_; }
    const CrosspromoDefinition& definition() const { return definition_; }
    const std::unique_ptr<CrosspromoIconCreator>& iconCreator() const { return iconCreator_; }

    // The link rule above; returns the address opened, or none when refused.
    static std::optional<std::string> OpenLink(const std::string& clickUrl);

private:
    void OnCrosspromoClick();

    CrosspromoDefinition definition_;
    Engine::Ref<Engine::Canvas> canvas_;
    Engine::Vector2 percentPosOnScreen_;
    std::string headerText_;
    CrosspromoShowCallback showCallback_;
    CrosspromoClickCallback clickCallback_;
    float disposeTime_ = 0;
    std::unique_ptr<CrosspromoIconCreator> iconCreator_;
    bool started_ = false;
};

} // namespace ZevCommon::Crosspromo
