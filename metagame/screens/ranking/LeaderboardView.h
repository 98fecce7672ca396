#pragma once
// The views of a leaderboard list and of one line. The list's lines come from one line template,
// each 1000 wide and `itemHeight` high; the event ranking's list uses the same adapter on its lines.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskView.h"
#include "metagame/screens/ranking/LeaderboardEntryViewModel.h"
#include "metagame/screens/ranking/LeaderboardViewModel.h"
#include "ui/layouts/UniformListAdapter.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

// The adapter of a leaderboard list: one line per view model from the template, each line's size
// asked from the view that made it.
template <class TLine, class TView>
class LinesAdapter : public ZEV::Layouts::UniformListAdapter<std::shared_ptr<TLine>> {
public:
    LinesAdapter(const Engine::Ref<Engine::SceneObject>& lineTemplate, std::vector<std::shared_ptr<TLine>> lines,
                 Engine::Ref<TView> parentView)
        : ZEV::Layouts::UniformListAdapter<std::shared_ptr<TLine>>(lineTemplate, std::move(lines), false),
          parentView(std::move(parentView)) {}

    ZEV::Layouts::SizeCacheType GetSizeCache(int) const override { return ZEV::Layouts::SizeCacheType::Custom; }
    Engine::Vector2 GetCustomElementSize(int) const override {
        return {1000.0f, parentView ? parentView->itemHeight : 0.0f};
    }

    const Engine::Ref<TView> parentView;
};

// Binds the parts every leaderboard line shows to the line's values; names are shown as the players
// typed them, markup included.
template <class TLineView> void BindLineParts(TLineView& view, const LeaderboardEntryViewModel& line) {
    auto& bind = view.Bind();
    bind.StateSwitch(view.placeStateSwitch, line.PlaceStateSwitch());
    bind.AddressableImage(view.avatarImage, line.Avatar());
    if (view.nameText) view.nameText->SetRichText(false);
    bind.Text(view.nameText, line.Name());
    bind.Text(view.levelText, line.Level());
    bind.Text(view.rankText, line.Rank());
    bind.Text(view.pointsText, line.Points());
}

// Lays a list's lines out from its line template through the adapter, following the list's changes.
template <class TAdapter, class TListView, class TListViewModel>
void BindLines(TListView& view, const std::shared_ptr<TListViewModel>& list) {
    Engine::Ref<TListView> self(&view);
    view.Bind()
        .Layout(view.layout,
                [self, list] {
                    return std::make_shared<TAdapter>(self ? self->elementTemplate->sceneObject() : Engine::Ref<Engine::SceneObject>(),
                                                      list->ViewModels()->Value(), self);
                })
        ->ListenForChange(list->ViewModels());
}

class LeaderboardEntryView : public ::Tarsk::Views::TarskView<LeaderboardEntryViewModel> {
public:
    LeaderboardEntryView() = default;

    ENGINE_DECLARE_FIELDS(LeaderboardEntryView)

    // Serialised.
    Engine::Ref<::Tarsk::Views::StateSwitch::TarskStateSwitch> placeStateSwitch;
    Engine::Ref<Engine::Image> avatarImage;
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::TextLabel> levelText;
    Engine::Ref<Engine::TextLabel> rankText;
    Engine::Ref<Engine::TextLabel> pointsText;

protected:
    void CreateBindings() override;
};

class LeaderboardView : public ::Tarsk::Views::TarskView<LeaderboardViewModel> {
public:
    using LeaderboardAdapter = LinesAdapter<LeaderboardEntryViewModel, LeaderboardView>;

    LeaderboardView() = default;

    ENGINE_DECLARE_FIELDS(LeaderboardView)

    // Serialised: the object whose dynamic layout holds the lines, and the line template.
    Engine::Ref<Engine::SceneObject> layout;
    Engine::Ref<LeaderboardEntryView> elementTemplate;
    float itemHeight = 123.62f;

protected:
    void CreateBindings() override;
};

} // namespace Tarsk::Code::Metagame::States::RankingScreen
