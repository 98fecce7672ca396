#pragma once
// The ranking window's template, built in code, and the leaderboard pieces the event ranking window's
// template shares: a line's six parts and a list of lines in a scroll view.
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "metagame/screens/ScreenTemplateParts.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

std::string RankingScreenAddress();
Engine::Ref<Engine::SceneObject> BuildRankingScreenTemplate();
void RegisterRankingScreenTemplate();

inline const std::vector<std::string>& PlaceStates() {
    static const std::vector<std::string> states{"playerFirst", "firstPlace", "secondPlace",
                                                 "thirdPlace",  "player",     "normal"};
    return states;
}

// A line template, inactive, under the parent, with the parts every leaderboard line shows.
template <class TLine> Engine::Ref<TLine> LineTemplate(const char* name, const Engine::Ref<Engine::Transform>& parent) {
    using namespace ::Tarsk::Views::Templates;
    auto object = Child(name, parent);
    object->SetActive(false);
    auto line = object->template AddComponent<TLine>();
    const auto root = object->transform();
    line->placeStateSwitch = Switch("Place", PlaceStates(), root);
    line->avatarImage = Picture("Avatar", root);
    line->nameText = Text("Name", root);
    line->levelText = Text("Level", root);
    line->rankText = Text("Rank", root);
    line->pointsText = Text("Points", root);
    return line;
}

// A list of lines from the template, laid out one below the other on its own object; with a scroll,
// in a scroll view whose content is the list.
template <class TList, class TLine>
Engine::Ref<TList> List(const char* name, const Engine::Ref<Engine::Transform>& parent, const Engine::Ref<TLine>& lineTemplate,
                        Engine::Ref<Engine::ScrollRect>* scroll = nullptr) {
    using namespace ::Tarsk::Views::Templates;
    auto holder = parent;
    if (scroll) {
        auto view = Child(name, parent);
        *scroll = view->template AddComponent<Engine::ScrollRect>();
        (*scroll)->SetHorizontal(false);
        holder = view->transform();
    }
    auto object = LaidOut<Engine::VerticalLayoutGroup>(scroll ? "Lines" : name, holder);
    if (scroll) (*scroll)->SetContent(object->rectTransform());
    auto list = object->template AddComponent<TList>();
    list->layout = object;
    list->elementTemplate = lineTemplate;
    return list;
}

} // namespace Tarsk::Code::Metagame::States::RankingScreen
