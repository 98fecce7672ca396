#pragma once
// Starts the marketing SDKs once the player is known: the mobile app SDK (when the settings ask for it),
// the social SDK and the attribution SDK, which then sends the events reported before it started.
// The analytics system calls Initialize once per run; a second call would start everything again.
//
// The mobile app SDK answers its dependency check on a thread of its own; the answer is taken to the
// main thread (MainThread::Post) before it is stored, logged and FirebaseStarted is raised, so no game
// state is touched off the main thread.
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/MobileAppSdk.h"
#include "quality/acquisition/UserAcquisitionSettings.h"

namespace ZEV::UserAcquisition {

class UserAcquisitionService {
public:
    static void Initialize(const std::string& afCustomerId);

    static bool AppsFlyerStarted() { return appsFlyerStarted; }
    // Raised when the mobile app SDK's start has finished, successfully or not.
    static Engine::Event<> FirebaseStarted;

    static void SetupFirebase();
    static void SetupFacebook();
    static void SetupAppsFlyer(const std::string& afCustomerId);
    static void FacebookInitCallback();

    static const Engine::Ref<Engine::SceneObject>& RuntimeObject() { return _runtimeObject; }
    static const Engine::MobileApp* FirebaseApp() { return _firebaseApp; }
    // Forgets every start and the FirebaseStarted listeners, for tests (the engine's reset destroys
    // the runtime object).
    static void ResetForTests();

private:
    static inline Engine::Ref<UserAcquisitionSettings> _settings;
    static inline Engine::Ref<Engine::SceneObject> _runtimeObject;
    static inline const Engine::MobileApp* _firebaseApp = nullptr;
    static inline bool appsFlyerStarted = false;
};

} // namespace ZEV::UserAcquisition
