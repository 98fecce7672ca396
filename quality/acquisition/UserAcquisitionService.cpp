/*
 * Starts three SDKs and keeps what they share in static fields: the settings, a runtime object and
 * the started state. Initialize prepares the settings and the object, then runs the setups in
 * turn. Firebase and a first Facebook start finish later through callbacks, while the AppsFlyer
 * setup runs straight through and ends by flushing the events queued so far.
 */
#include "quality/acquisition/UserAcquisitionService.h"

#include "engine/scene/Object.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/tasks/MainThread.h"
#include "quality/acquisition/AppsFlyerBehaviour.h"
#include "quality/acquisition/Logger.h"
#include "quality/acquisition/UserAcquisitionEvents.h"

namespace ZEV::UserAcquisition {

Engine::Event<> UserAcquisitionService::FirebaseStarted;

void UserAcquisitionService::Initialize(const std::string& afCustomerId) {
    // Throws when the settings asset is missing, before an object is created or an SDK is touched.
    _settings = UserAcquisitionSettings::Instance();
    _runtimeObject = Engine::SceneObject::Create("UserAcquisitionService");
    // The object carries the attribution receiver, so it has to outlive scene changes.
    Engine::Object::DontDestroyOnLoad(_runtimeObject);
    if (_settings->FirebaseAutoStart()) SetupFirebase();
    SetupFacebook();
    SetupAppsFlyer(afCustomerId);
}

void UserAcquisitionService::SetupFirebase() {
    // The app is stored only after a successful check, so a call after a failed one tries again.
    if (_firebaseApp) return;
    Logger::Log(Logger::Level::Verbose, "Initializing Firebase...");
    Engine::MobileAppSdk::CheckDependencies([](Engine::DependencyStatus status) {
        // The status is captured by value because the callback has returned by the time the posted
        // job may run.
        Engine::MainThread::Post([status] {
            if (status != Engine::DependencyStatus::Available) {
                std::string text = "Could not resolve all Firebase dependencies: ";
                text += Engine::DependencyStatusName(status);
                Logger::Log(Logger::Level::Error, text);
            } else {
                _firebaseApp = Engine::MobileAppSdk::defaultApp();
                Logger::Log(Logger::Level::Info, "Started Firebase");
            }
            // Raised on both outcomes; listeners tell them apart by FirebaseApp(), which stays
            // null when the first check fails.
            FirebaseStarted.Invoke();
        });
    });
}

void UserAcquisitionService::SetupFacebook() {
    Logger::Log(Logger::Level::Verbose, "Initializing Facebook SDK...");
    // An SDK that is already initialised needs just the activation; otherwise FacebookInitCallback
    // does it once Init has finished.
    if (Engine::SocialSdk::IsInitialized()) {
        Engine::SocialSdk::ActivateApp();
        Logger::Log(Logger::Level::Info, "Started Facebook SDK");
        return;
    }
    // The SDK's request to hide or show the game is ignored.
    Engine::SocialSdk::Init(&UserAcquisitionService::FacebookInitCallback, [](bool) {});
}

void UserAcquisitionService::FacebookInitCallback() {
    // The callback itself doesn't mean success, so the SDK's state is asked.
    if (Engine::SocialSdk::IsInitialized()) {
        Engine::SocialSdk::ActivateApp();
        Logger::Log(Logger::Level::Info, "Started Facebook SDK");
    } else {
        Logger::Log(Logger::Level::Error, "Failed to Initialize the Facebook SDK");
    }
}

void UserAcquisitionService::SetupAppsFlyer(const std::string& afCustomerId) {
    Logger::Log(Logger::Level::Verbose, "Initializing AppsFlyer...");
    // This setup can be called without Initialize, so it fetches the settings and creates the
    // object if they are not there yet.
    if (!_settings) _settings = UserAcquisitionSettings::Instance();
    if (!_runtimeObject) {
        _runtimeObject = Engine::SceneObject::Create("UserAcquisitionService");
        Engine::Object::DontDestroyOnLoad(_runtimeObject);
    }
    Engine::Ref<AppsFlyerBehaviour> receiver = _runtimeObject->AddComponent<AppsFlyerBehaviour>();
    Engine::Attribution::Initialize(_settings->AppsFlyerDevKey(), _settings->AppsFlyerAppId(),
                                    Engine::Ref<Engine::IConversionDataReceiver>(receiver));
    // Set before Start, so the player's id is in place when the SDK begins its work.
    Engine::Attribution::SetCustomerUserId(afCustomerId);
    Engine::Attribution::Start();
    Logger::Log(Logger::Level::Info, "Started AppsFlyer");
    // Must come before FlushQueue, whose events would otherwise go back into the queue.
    appsFlyerStarted = true;
    UserAcquisitionEvents::FlushQueue();
}

// Events still queued are kept; UserAcquisitionEvents::ClearQueueForTests drops those.
void UserAcquisitionService::ResetForTests() {
    _settings = {};
    _runtimeObject = {};
    _firebaseApp = nullptr;
    appsFlyerStarted = false;
    FirebaseStarted.Clear();
}

} // namespace ZEV::UserAcquisition
