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
    void TearDown() override {
        for (const auto& model : live) model->Off();
        LureScreenTest::TearDown();
    }

    // The content's avatar icons, the picture of a missing avatar ("no-icon") and the soft currency's
    // reward icon, so that the image bindings load something.
    void RegisterScreenSprites() {
        std::vector<std::string> names{"no-icon", "icon-currency-silver"};
        const auto model = content->Content();
        if (model && model->vanityItems)
            for (const auto& [id, item] : *model->vanityItems) {
                const auto avatar = std::dynamic_pointer_cast<const Content::Model::Vanity::AvatarVanityItemContentModel>(item);
                if (avatar && avatar->icon && !avatar->icon->assetName.empty()) names.push_back(avatar->icon->assetName);
            }
        for (const auto& name : names)
            if (!Engine::Assets::IsRegistered(name))
                Engine::Assets::RegisterAsset(
                    name, Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(8, 8), Engine::Rect(0, 0, 8, 8)));
    }

    template <class T> std::shared_ptr<T> Live(std::shared_ptr<T> model) {
        model->On();
        live.push_back(model);
        return model;
    }

    static bool Traced(const std::string& entry) {
        const auto& trace = windowScript().trace;
        return std::find(trace.begin(), trace.end(), entry) != trace.end();
    }

    std::vector<std::shared_ptr<ZEV::MVVM::ViewModel>> live;
};

} // namespace Tarsk::Testing
