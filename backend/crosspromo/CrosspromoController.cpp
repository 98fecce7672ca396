/*
 * Runs one icon showing at a time through request, start and disposal. A showing starts at once
 * from a stored definition, or else waits in runningInstance until a download delivers one; a
 * definition that arrives with nothing waiting is kept for the next showing. Expiry, a tap and a
 * new showing all go through DisposeRunningInstance. Callbacks hold an Engine::Ref to the
 * controller and test it before use, since they can run after it is gone.
 */
#include "backend/crosspromo/CrosspromoController.h"

#include "backend/crosspromo/UIUtils.h"
#include "backend/networking/LibraryAddresses.h"
#include "engine/app/Application.h"
#include "engine/base/Debug.h"

namespace ZevCommon::Crosspromo {

void CrosspromoController::Awake() {
    if (devCrosspromoURL.empty())
        devCrosspromoURL = ZEV::Networking::LibraryAddresses::Get("crosspromoDevelopmentUrl");
    if (prodCrosspromoURL.empty())
        prodCrosspromoURL = ZEV::Networking::LibraryAddresses::Get("crosspromoProductionUrl");
    CrosspromoIconCreator::RegisterDefaultTemplate();
    // The addresses and the template are in place before the base class's Awake runs.
    SceneSingleton<CrosspromoController>::Awake();
}

void CrosspromoController::Init() { definition.reset(); }

const std::string& CrosspromoController::crosspromoUrl() const {
    return Engine::Application::isDevelopmentBuild() ? devCrosspromoURL : prodCrosspromoURL;
}

void CrosspromoController::TryToShowIcon(const Engine::Ref<Engine::RectTransform>& pivot, const std::string& headerText,
                                         CrosspromoShowCallback additionalOnShowCallback,
                                         CrosspromoClickCallback additionalOnClickCallback) {
    if (!pivot) {
        Engine::Debug::LogWarning("Tried to show crosspromo on null pivot transform!");
        return;
    }
    TryToShowIcon(pivot->GetComponentInParent<Engine::Canvas>(true), UIUtils::GetPercentPosOnScreen(pivot), headerText,
                  std::move(additionalOnShowCallback), std::move(additionalOnClickCallback));
}

void CrosspromoController::TryToShowIcon(const Engine::Ref<Engine::Canvas>& canvas, Engine::Vector2 percentPosOnScreen,
                                         const std::string& headerText, CrosspromoShowCallback additionalOnShowCallback,
                                         CrosspromoClickCallback additionalOnClickCallback) {
    if (playerId.empty() || gamename.empty())
        Engine::Debug::LogWarning("Cannot show crosspromo before setting up Crosspromo Controller!");
    // With no earlier showing this returns early and keeps a stored definition, so the new showing
    // can start at once. With one, the definition is dropped and the new showing has to wait for a
    // download.
    DisposeRunningInstance();
    Engine::Ref<CrosspromoController> self(this);
    auto onClick = [self, extra = std::move(additionalOnClickCallback)] {
        if (self) self->CrosspromoClicked();
        if (extra) extra();
    };
    runningInstance = std::make_shared<RunningCrosspromoInstance>(canvas, percentPosOnScreen, headerText,
                                                                  std::move(additionalOnShowCallback), std::move(onClick));
    if (definition)
        runningInstance->StartWithDefinition(*definition);
    else
        AskServerForDefinition();
}

void CrosspromoController::AskServerForDefinition() {
    // A running download is left to finish, and its answer goes to whichever instance is waiting
    // by then, so two quick calls of TryToShowIcon share one request.
    if (connectionDownload && connectionDownload->running()) return;
    connectionDownload = std::make_shared<Connection::CrosspromoConnectionDownload>(gamename, crosspromoUrl(), playerId);
    Engine::Ref<CrosspromoController> self(this);
    connectionDownload->Download(Engine::Ref<Engine::Behaviour>(this), [self](const CrosspromoDefinition& d) {
        if (self) self->OnDefinitionDownloaded(d);
    });
}

void CrosspromoController::OnDefinitionDownloaded(const CrosspromoDefinition& d) {
    definition = d;
    if (runningInstance && !runningInstance->started()) runningInstance->StartWithDefinition(d);
}

void CrosspromoController::OnGUI() {
    // Before the start disposeTime is still 0, which real time has already passed, so without the
    // started() test a waiting instance would be removed on the next pass.
    if (runningInstance && runningInstance->started() && runningInstance->HasToBeDisposed()) DisposeRunningInstance();
}

void CrosspromoController::DisposeRunningInstance() {
    if (!runningInstance) return;
    // The member is emptied before the new request goes out, so a definition arriving later cannot
    // start the old instance; the local pointer keeps that instance alive until the end of the
    // method.
    auto instance = std::move(runningInstance);
    runningInstance.reset();
    if (instance->started()) instance->Dispose();
    definition.reset();
    AskServerForDefinition();
}

void CrosspromoController::CrosspromoClicked() {
    if (!(connectionClick && connectionClick->running())) {
        connectionClick = std::make_shared<Connection::CrosspromoConnectionClick>(gamename, crosspromoUrl(), playerId);
        connectionClick->Click(Engine::Ref<Engine::Behaviour>(this));
    }
    DisposeRunningInstance();
}

void CrosspromoController::OnDestroy() {
    if (connectionDownload) connectionDownload->Cancel();
    if (connectionClick) connectionClick->Cancel();
    // Disposed directly, because DisposeRunningInstance would also send a new request from a
    // controller that is going away.
    if (runningInstance && runningInstance->started()) runningInstance->Dispose();
}

} // namespace ZevCommon::Crosspromo

// The stored fields of CrosspromoController's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZevCommon::Crosspromo::CrosspromoController, SceneSingleton<CrosspromoController>,
                             gamename, devCrosspromoURL, prodCrosspromoURL, playerId)
