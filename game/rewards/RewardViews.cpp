/*
 * Connects reward view models to labels, images, a button and a list layout. RewardView's layout
 * binding asks its template source for one tile per item kind and hands the resulting table to an
 * adapter, which picks an entry by each item's kind. RewardItemView fills a single tile. Template
 * sources can chain, so views may share tiles and override some of them.
 */
#include "game/rewards/RewardViews.h"

#include <map>

#include "ui/layouts/DifferentPrefabsSetupableListAdapter.h"

namespace Tarsk::Views {

void RewardItemView::CreateBindings() {
    TarskView::CreateBindings();
    Bind().Text(amountText, viewModel->AmountText());
    Bind().AddressableImage(icon, viewModel->Icon());
    if (nameText) Bind().Text(nameText, viewModel->Name());
}

Engine::Ref<RewardItemView> RewardViewTemplateSource::GetTemplate(const Engine::Ref<Engine::Transform>&,
                                                                  RewardItemType type) const {
    const RewardViewTemplateSource* source = this;
    // Main sources are assets; a loop among them ends at its first repeat.
    for (int depth = 0; depth < 64; ++depth) {
        // A key that is present wins even when its template is empty: the empty reference is
        // returned and the main source is not asked.
        if (source->templateVariants.ContainsKey(type)) return source->templateVariants[type];
        if (!source->mainSource) break;
        source = &source->mainSource->templates;
    }
    // If A points to B and neither has the kind, the result is B's default; A's own default is not
    // considered.
    return source->defaultTemplate;
}

void RewardView::CreateBindings() {
    TarskView::CreateBindings();
    if (claimButton) Bind().TarskButtonClick(claimButton, viewModel->Claim());
    if (!layout) return;
    auto items = viewModel->Items();
    Bind().Layout(layout, [this, items]() -> std::shared_ptr<ZEV::Layouts::Adapter> {
        auto prefabs = std::make_shared<ZEV::Layouts::PrefabsByType>();
        // Kinds are walked by number from 0 to PreyWithRarity, so a kind numbered above it would
        // have no entry. A kind without any template gets an empty transform.
        for (int kind = 0; kind <= static_cast<int>(RewardItemType::PreyWithRarity); ++kind) {
            Engine::Ref<RewardItemView> tile = templates.GetTemplate({}, static_cast<RewardItemType>(kind));
            (*prefabs)[kind] = tile ? tile->sceneObject()->rectTransform() : Engine::Ref<Engine::RectTransform>();
        }
        using Model = std::shared_ptr<RewardItemViewModel>;
        return std::make_shared<ZEV::Layouts::DifferentPrefabsSetupableListAdapter<Model>>(
            prefabs, items->Value(), [](const Model& model) { return static_cast<int>(model->ItemType()); }, false);
    });
}

} // namespace Tarsk::Views

// The stored fields of RewardViews's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::RewardItemView, Engine::UIBehaviour, amountText, icon, nameText)
ENGINE_DEFINE_FIELDS(::Tarsk::Views::RewardViewTemplateSource, mainSource, defaultTemplate, templateVariants)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ScriptableRewardViewTemplateSource, Engine::DataAsset, templates)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::RewardView, Engine::UIBehaviour, templates, claimButton, layout)
