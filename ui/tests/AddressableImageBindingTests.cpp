/*
 * Checks how an image binding loads sprites from name and asset-reference sources, and when it
 * applies the result. The fixture registers sprites with fixed load delays, so a test can step an
 * exact number of frames and compare the image with its starting sprite or a registered one. A
 * source reaches a binding through a modifiable value, which can change while a load runs, or as a
 * fixed source. The debug names are checked without the fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/AddressableImageBinding.h"
#include "ui/connector/AssetReferenceSpriteSource.h"
#include "ui/connector/NameSpriteSource.h"

using namespace ZEV::LibraryConnector;
using Engine::Assets;
using Engine::Ref;
using Engine::Sprite;

namespace {

using Source = std::shared_ptr<ISpriteSource>;

Source Named(std::string name) { return std::make_shared<NameSpriteSource>(std::move(name)); }
Source Referenced(std::optional<Engine::AssetReference> reference) {
    return std::make_shared<AssetReferenceSpriteSource>(std::move(reference));
}

// An image with a starting sprite, and sprites "slow" (3 frames), "fast" (1 frame) and "atlas[coin]"
// (2 frames) in the registry.
class ImageBindingTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        image = Engine::SceneObject::CreateUI("icon")->AddComponent<Engine::Image>();
        initial = MakeSprite();
        image->SetSprite(initial);
        // The address "atlas[coin]" is the one a reference made of "atlas" and "coin" loads from,
        // so name and reference sources draw on the same registry.
        for (auto [address, frames] : {std::pair{"slow", 3}, {"fast", 1}, {"atlas[coin]", 2}}) {
            sprites[address] = MakeSprite();
            Assets::RegisterAsset(address, sprites[address]);
            Assets::SetDelayFrames(address, frames);
        }
    }

    static Ref<Sprite> MakeSprite() {
        return Sprite::Create(Engine::Object::Create<Engine::Texture2D>(8, 8), Engine::Rect(0, 0, 8, 8));
    }

    Ref<Engine::Image> image;
    Ref<Sprite> initial;
    std::map<std::string, Ref<Sprite>> sprites;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<Source>> icon = std::make_shared<ZEV::MVVM::ModifiableValue<Source>>();
};

TEST_F(ImageBindingTest, LoadsTheBoundSourceAndFollowsItsChanges) {
    icon->Setup(Named("fast"));
    AddressableImageBinding binding(image, icon);
    binding.On();
    EXPECT_EQ(image->sprite(), initial) << "the load takes a frame";
    Frames(1);
    EXPECT_EQ(image->sprite(), sprites["fast"]);

    icon->Setup(Referenced(Engine::AssetReference("atlas", "coin")));
    Frames(2);
    EXPECT_EQ(image->sprite(), sprites["atlas[coin]"]);

    // The first binding is still on, but its value no longer changes, so it does not compete for
    // the image.
    AddressableImageBinding fixed(image, Named("slow"));
    fixed.On();
    Frames(3);
    EXPECT_EQ(image->sprite(), sprites["slow"]);
}

TEST_F(ImageBindingTest, EmptySourcesLeaveTheSpriteAndLoadNothing) {
    // Three ways to be empty: a null source, a name without characters and a reference without a
    // value.
    for (const Source& empty : {Source(), Named(""), Referenced(std::nullopt)}) {
        AddressableImageBinding binding(image, empty);
        binding.On();
        Frames(1);
        EXPECT_EQ(image->sprite(), initial) << (empty ? empty->DebugName() : "null");
    }
    // Loading a source without a reference faults, so a load started here by mistake would show up
    // in this count.
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u) << "an empty source is never loaded";
}

TEST_F(ImageBindingTest, ALoadEndingAfterSwitchOffIsDropped) {
    icon->Setup(Named("slow"));
    // Held by pointer so that the test can destroy the binding in the middle of its second load.
    auto binding = std::make_unique<AddressableImageBinding>(image, icon);
    binding->On();
    Frames(1);
    binding->Off();
    // The load takes 3 frames: one passed before the switch-off, and these two bring it to its
    // end.
    Frames(2);
    EXPECT_EQ(image->sprite(), initial);

    binding->On();
    Frames(1);
    binding.reset();
    Frames(2);
    EXPECT_EQ(image->sprite(), initial) << "nor applied by a binding that is gone";
}

TEST_F(ImageBindingTest, OfOverlappingLoadsOnlyTheLatestValuesSpriteIsApplied) {
    struct Case {
        std::vector<std::string> values; // bound one after another in one frame, "" the empty source
        std::string shown;               // after all loads ended; "" the starting sprite
    };
    const std::vector<Case> cases = {
        {{"slow", "fast"}, "fast"},       // the replaced value's load ends last
        {{"fast", "slow"}, "slow"},       // the replaced value's load ends first
        {{"slow", ""}, ""},               // the empty value keeps the sprite and supersedes the load
        {{"fast", "slow", ""}, ""},
    };
    for (const Case& c : cases) {
        image->SetSprite(initial);
        icon->Setup(Source());
        AddressableImageBinding binding(image, icon);
        binding.On();
        // No frame passes between these values, so their loads overlap. For "slow" then "fast",
        // the wanted load ends at frame 1 and the replaced one at frame 3.
        for (const std::string& value : c.values) icon->Setup(Named(value));
        std::vector<Ref<Sprite>> shown;
        // Four frames outlast the longest load of 3. The sprite is noted after each frame, because
        // a check at the end alone would miss an old sprite that shows briefly.
        for (int frame = 0; frame < 4; ++frame) {
            Frames(1);
            shown.push_back(image->sprite());
        }
        Ref<Sprite> expected = c.shown.empty() ? initial : sprites[c.shown];
        EXPECT_EQ(shown.back(), expected) << c.values.front() << " then " << c.values.back();
        for (const Ref<Sprite>& sprite : shown)
            EXPECT_TRUE(sprite == initial || sprite == expected) << "no superseded sprite shows, not even for a frame";
    }
}

TEST_F(ImageBindingTest, AFailedLoadKeepsTheSpriteAndIsReported) {
    AddressableImageBinding binding(image, Named("missing"));
    binding.On();
    Frames(1);
    EXPECT_EQ(image->sprite(), initial);
    // Nothing awaits the load, so its failure reaches the test through the engine's list of
    // unobserved failures.
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 1u);
}

TEST_F(ImageBindingTest, SourcesSharingAnAssetReferenceLoadItOnce) {
    Engine::AssetReference coin("atlas", "coin");
    // Each source gets its own copy of the reference, so the sharing has to work across copies.
    Source first = Referenced(coin);
    Source second = Referenced(coin);
    auto early = first->LoadSpriteAsync();
    auto whileLoading = second->LoadSpriteAsync();
    Frames(2);
    auto later = first->LoadSpriteAsync();
    ASSERT_TRUE(later.IsCompletedSuccessfully()) << "a loaded reference answers at once";
    for (const auto& load : {early, whileLoading, later}) EXPECT_EQ(load.Result(), sprites["atlas[coin]"]);
    // Three requests, made before, during and after the load, count as a single one.
    EXPECT_EQ(Assets::Stats("atlas[coin]").loads, 1);

    EXPECT_TRUE(Referenced(std::nullopt)->LoadSpriteAsync().IsFaulted());
}

TEST(SpriteSourceTest, DebugNames) {
    EXPECT_EQ(NameSpriteSource("icon_big").DebugName(), "<sprite=icon_big>");
    EXPECT_EQ(NameSpriteSource::GetDebugName(""), "<sprite=>");
    EXPECT_EQ(AssetReferenceSpriteSource(Engine::AssetReference("atlas", "coin")).DebugName(),
              "<asset_reference=atlas:coin>");
    EXPECT_EQ(AssetReferenceSpriteSource(std::nullopt).DebugName(), "<asset_reference=<null>>");
}

} // namespace
