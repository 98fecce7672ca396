#pragma once
// What the ranking and profile screen tests share on the lure screens' kit: view models kept on for
// the test, the window script's sounds, and sprites for the pictures the lines and panels load.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "game/content/VanityItemContentModel.h"
#include "metagame/tests/support/screens/LureScreenTest.h"

namespace Tarsk::Testing {

class RankingProfileTest : public LureScreenTest {
protected:
    RankingProfileTest();
    ~RankingProfileTest() override;

    void TearDown() override;

    // The content's avatar icons, the picture of a missing avatar ("no-icon") and the soft currency's
    // reward icon, so that the image bindings load something.
    void RegisterScreenSprites();

    template <class T> std::shared_ptr<T> Live(std::shared_ptr<T> model) {
        model->On();
        live.push_back(model);
        return model;
    }

    static bool Traced(const std::string& entry);

    std::vector<std::shared_ptr<ZEV::MVVM::ViewModel>> live;
};

} // namespace Tarsk::Testing
