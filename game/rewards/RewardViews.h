#pragma once
// A reward as a row of item tiles, with an optional claim button; the tiles are laid out with one
// template per item kind, looked up through RewardViewTemplateSource.
#include <memory>

#include "core/base/SerializableDictionary.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/rewards/RewardItemViewModelGenerator.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskView.h"

namespace Tarsk::Views {

class ScriptableRewardViewTemplateSource;

class RewardItemView : public TarskView<RewardItemViewModel> {
public:
    ENGINE_DECLARE_FIELDS(RewardItemView)
    Engine::Ref<Engine::TextLabel> amountText;
    Engine::Ref<Engine::Image> icon;
    // May be left empty.
    Engine::Ref<Engine::TextLabel> nameText;

protected:
    void CreateBindings() override;
};

class RewardViewTemplateSource {
public:
    Engine::Ref<ScriptableRewardViewTemplateSource> mainSource;
    Engine::Ref<RewardItemView> defaultTemplate;
    ZEV::Base::SerializableDictionary<RewardItemType, Engine::Ref<RewardItemView>> templateVariants;

    // This source's variant, else the main source's (followed on), else the default of the source
    // reached last. The parent is not used.
    Engine::Ref<RewardItemView> GetTemplate(const Engine::Ref<Engine::Transform>& parent, RewardItemType type) const;

    ENGINE_DECLARE_FIELDS(RewardViewTemplateSource)
};

// One set of tile templates several views share.
class ScriptableRewardViewTemplateSource : public Engine::DataAsset {
public:
    RewardViewTemplateSource templates;
    ENGINE_DECLARE_FIELDS(ScriptableRewardViewTemplateSource)
};

class RewardView : public TarskView<RewardViewModel> {
public:
    ENGINE_DECLARE_FIELDS(RewardView)
    RewardViewTemplateSource templates;
    // Each may be left empty.
    Engine::Ref<TarskButton> claimButton;
    Engine::Ref<Engine::SceneObject> layout;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Views
