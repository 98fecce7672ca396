#pragma once
// One prey card of the ranking screen: the prey's name and small icon, and whether it is the chosen
// prey; a tap chooses it, the close button clears the choice.
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/player/ILureModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

class ZombieCardViewModel : public ViewModels::TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using LurePtr = std::shared_ptr<Systems::ILureModel>;
    using Selection = std::shared_ptr<ZEV::MVVM::ModifiableValue<LurePtr>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;

    // Without a selection the card keeps a new empty one. NullReferenceException without the content
    // or lockit system.
    ZombieCardViewModel(std::shared_ptr<IContext> context, LurePtr pointedItem, Selection selectedLure);

    const LurePtr& Item() const { return item; }
    void SetItem(LurePtr value) { item = std::move(value); }
    const Observable<std::string>& Name() const { return name; }
    const Observable<SpriteSource>& SmallIcon() const { return smallIcon; }
    const Observable<std::string>& SelectedStateSwitch() const { return selectedStateSwitch; }
    // Both are fired with the card's lure; the argument is not read.
    const Command& Clicked() const { return clicked; }
    const Command& Deselect() const { return deselect; }

    void OnClicked();
    void OnDeselect();

private:
    LurePtr item;
    Selection selectedLure;
    Observable<std::string> name;
    Observable<SpriteSource> smallIcon;
    Observable<std::string> selectedStateSwitch;
    Command clicked;
    Command deselect;
};

} // namespace Tarsk::Code::Metagame::States::RankingScreen
