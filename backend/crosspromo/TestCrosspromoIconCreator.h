#pragma once
// A test component: when it starts it spawns an icon at the pivot's centre on the pivot's canvas with
// the header "Test!" and its picture; a tap opens the test link (the setting "crosspromoTestLink", see
// LibraryAddresses) in the browser.
#include <memory>

#include "backend/crosspromo/CrosspromoIconCreator.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"

namespace ZevCommon::Crosspromo {

class TestCrosspromoIconCreator : public Engine::Behaviour {
public:
    TestCrosspromoIconCreator() = default;

    Engine::Ref<Engine::Texture2D> texture;
    Engine::Ref<Engine::RectTransform> pivot;

    const std::unique_ptr<CrosspromoIconCreator>& iconCreator() const { return iconCreator_; }

    ENGINE_DECLARE_FIELDS(TestCrosspromoIconCreator)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<CrosspromoIconCreator> iconCreator_;
};

} // namespace ZevCommon::Crosspromo
