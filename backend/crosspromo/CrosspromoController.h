#pragma once
// The scene singleton that shows the cross-promotion icon: asks the server for a definition, shows the
// icon near an interface element or at screen fractions, removes it once real time passes its
// disposeTime (checked on every GUI pass), and on a tap reports the click and opens the link. Every
// disposal forgets the definition and asks for the next one at once. The endpoints are settings (see
// LibraryAddresses), filled in at creation when the scene did not set them; crosspromoUrl is the
// development one in development builds. Destroying the controller ends its server calls.
#include <memory>
#include <optional>
#include <string>

#include "backend/crosspromo/CrosspromoCallbacks.h"
#include "backend/crosspromo/CrosspromoConnectionClick.h"
#include "backend/crosspromo/CrosspromoConnectionDownload.h"
#include "backend/crosspromo/CrosspromoDefinition.h"
#include "backend/crosspromo/RunningCrosspromoInstance.h"
#include "backend/stats/SceneSingleton.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace ZevCommon::Crosspromo {

class CrosspromoController : public SceneSingleton<CrosspromoController> {
public:
    CrosspromoController() = default;

    std::string gamename;
    std::string devCrosspromoURL;
    std::string prodCrosspromoURL;
    std::string playerId;

    void TryToShowIcon(const Engine::Ref<Engine::RectTransform>& pivot, const std::string& headerText,
                       CrosspromoShowCallback additionalOnShowCallback = {},
                       CrosspromoClickCallback additionalOnClickCallback = {});
    void TryToShowIcon(const Engine::Ref<Engine::Canvas>& canvas, Engine::Vector2 percentPosOnScreen,
                       const std::string& headerText, CrosspromoShowCallback additionalOnShowCallback = {},
                       CrosspromoClickCallback additionalOnClickCallback = {});
    void DisposeRunningInstance();
    void CrosspromoClicked();
    // Forgets the definition.
    void Init() override;

    const std::string& crosspromoUrl() const;
    bool definitionDownloaded() const { return definition.has_value(); }
    bool instanceWaitingToBeStarted() const { return runningInstance && !runningInstance->started(); }
    bool instanceWaitingToBeDisposed() const { return runningInstance && runningInstance->started(); }
    const std::optional<CrosspromoDefinition>& currentDefinition() const { return definition; }
    const std::shared_ptr<RunningCrosspromoInstance>& currentInstance() const { return runningInstance; }
    const std::shared_ptr<Connection::CrosspromoConnectionDownload>& lastDownload() const { return connectionDownload; }
    const std::shared_ptr<Connection::CrosspromoConnectionClick>& lastClick() const { return connectionClick; }

    ENGINE_DECLARE_FIELDS(CrosspromoController)

protected:
    void Awake() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    void AskServerForDefinition();
    void OnDefinitionDownloaded(const CrosspromoDefinition& d);

    std::optional<CrosspromoDefinition> definition;
    std::shared_ptr<RunningCrosspromoInstance> runningInstance;
    std::shared_ptr<Connection::CrosspromoConnectionDownload> connectionDownload;
    std::shared_ptr<Connection::CrosspromoConnectionClick> connectionClick;
};

} // namespace ZevCommon::Crosspromo
