/*
 * Ties one icon to the component's lifetime: the default template is registered in Awake, Start
 * builds the icon from the pivot's canvas and screen fraction, and OnDestroy disposes it.
 */
#include "backend/crosspromo/TestCrosspromoIconCreator.h"

#include "backend/crosspromo/UIUtils.h"
#include "backend/networking/LibraryAddresses.h"
#include "engine/app/Application.h"
#include "engine/base/Debug.h"
#include "engine/ui/Canvas.h"

namespace ZevCommon::Crosspromo {

void TestCrosspromoIconCreator::Awake() { CrosspromoIconCreator::RegisterDefaultTemplate(); }

void TestCrosspromoIconCreator::Start() {
    // Everything below reads the pivot, so without one iconCreator_ stays empty.
    if (!pivot) {
        Engine::Debug::LogWarning("TestCrosspromoIconCreator: no pivot to show the icon at");
        return;
    }
    auto canvas = pivot->GetComponentInParent<Engine::Canvas>(true);
    iconCreator_ = std::make_unique<CrosspromoIconCreator>(
        canvas, UIUtils::GetPercentPosOnScreen(pivot), "Test!", texture,
        [] { Engine::Application::OpenUrl(ZEV::Networking::LibraryAddresses::Get("crosspromoTestLink")); });
}

void TestCrosspromoIconCreator::OnDestroy() {
    // Empty when Start returned early or has not run.
    if (iconCreator_) iconCreator_->Dispose();
}

} // namespace ZevCommon::Crosspromo

// The stored fields of TestCrosspromoIconCreator's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZevCommon::Crosspromo::TestCrosspromoIconCreator, Engine::Behaviour, texture, pivot)
