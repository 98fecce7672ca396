/*
 * Adds clean-up and placeholder pictures to the lure screens' kit. Models passed through Live are
 * switched on at once and off again in TearDown, before the base fixture is taken down.
 */
#include "metagame/tests/support/screens/RankingProfileFixture.h"

namespace Tarsk::Testing {

RankingProfileTest::RankingProfileTest() = default;

RankingProfileTest::~RankingProfileTest() = default;

void RankingProfileTest::TearDown() {
    for (const auto& model : live)
        model->Off();
    LureScreenTest::TearDown();
}

void RankingProfileTest::RegisterScreenSprites() {
    std::vector<std::string> names{"no-icon", "icon-currency-silver"};
    // Needs content that is already loaded; without it only the two fixed names get sprites.
    const auto model = content->Content();
    if (model && model->vanityItems)
        for (const auto& [id, item] : *model->vanityItems) {
            // Other kinds of vanity item fail the cast and are skipped.
            const auto avatar =
                std::dynamic_pointer_cast<const Content::Model::Vanity::AvatarVanityItemContentModel>(item);
            if (avatar && avatar->icon && !avatar->icon->assetName.empty())
                names.push_back(avatar->icon->assetName);
        }
    for (const auto& name : names)
        if (!Engine::Assets::IsRegistered(name))
            Engine::Assets::RegisterAsset(
                name, Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(8, 8),
                                             Engine::Rect(0, 0, 8, 8)));
}

// Matches whole entries, and finds anything traced since the script's trace was last cleared.
bool RankingProfileTest::Traced(const std::string& entry) {
    const auto& trace = windowScript().trace;
    return std::find(trace.begin(), trace.end(), entry) != trace.end();
}

} // namespace Tarsk::Testing
