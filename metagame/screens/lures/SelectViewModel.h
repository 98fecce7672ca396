#pragma once
// A scrolling list of cards of which one model is the selected one. The selected model lives in an
// observable the owner of the list may share, so the rest of its screen follows the selection; the
// list reports it as an index for the view's anchor and turns a selection by index (a card the
// scroll settles on) into a new selected model. Card view models are made once, on the first read of
// ViewModels or SelectedIndex, by the derived list's CreateViewModel; they switch with the list.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/base/DelegateCommand.h"
#include "core/base/ICommand.h"
#include "engine/base/Debug.h"
#include "game/ui/TarskViewModel.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Views {

template <class TViewModel, class TModel>
class SelectViewModel : public ViewModels::TarskViewModel {
public:
    using CardPtr = std::shared_ptr<TViewModel>;
    using CardList = std::vector<CardPtr>;
    using Selected = std::shared_ptr<ZEV::MVVM::ModifiableValue<TModel>>;
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;

    // The derived list fills the models and the selection before the list is first read.
    explicit SelectViewModel(std::shared_ptr<IContext> context) : TarskViewModel(std::move(context)) { MakeCommand(); }
    // The selection is left to the derived list.
    SelectViewModel(std::shared_ptr<IContext> context, std::vector<TModel> models)
        : TarskViewModel(std::move(context)), models(std::move(models)) {
        MakeCommand();
    }
    // Keeps the given selection itself: the caller reads and writes the same value.
    SelectViewModel(std::shared_ptr<IContext> context, std::vector<TModel> models, Selected selected)
        : TarskViewModel(std::move(context)), models(std::move(models)), selected(std::move(selected)) {
        MakeCommand();
    }

    const std::shared_ptr<ZEV::MVVM::IObservableValue<CardList>>& ViewModels() {
        Initialize();
        return viewModels;
    }
    // The index of the selected model among the models, -1 when it is not one of them.
    const std::shared_ptr<ZEV::MVVM::IObservableValue<int>>& SelectedIndex() {
        Initialize();
        return selectedIndex;
    }
    // Fired with an index: selects the model there. An index outside the list changes nothing.
    const Command& SelectElementWithIndex() const { return selectElementWithIndex; }

    const std::vector<TModel>& Models() const { return models; }
    const Selected& SelectedModel() const { return selected; }

protected:
    virtual CardPtr CreateViewModel(const TModel& model) = 0;
    // Whether a selection by index may pick the model; the cards keep their own rules for taps.
    virtual bool CanSelect(const TModel&) const { return true; }

    std::vector<TModel> models;
    Selected selected;

private:
    void MakeCommand() {
        selectElementWithIndex = std::make_shared<ZEV::Base::DelegateCommand<int>>(
            ViewModels::Parts::Gate(Context()), [this](int index) { Select(index); });
    }

    void Select(int index) {
        if (index < 0 || index >= static_cast<int>(models.size())) {
            std::string message = "SelectViewModel.SelectElementWithIndex: there is no element at index ";
            message += std::to_string(index);
            Engine::Debug::LogWarning(message);
            return;
        }
        const TModel& model = models[static_cast<std::size_t>(index)];
        if (!selected || !CanSelect(model)) return;
        selected->Setup(model);
    }

    void Initialize() {
        if (initialized) return;
        initialized = true;
        CardList cards;
        cards.reserve(models.size());
        for (const auto& model : models) {
            CardPtr card = CreateViewModel(model);
            if (card) Register(card);
            cards.push_back(std::move(card));
        }
        viewModels = std::make_shared<ZEV::MVVM::ModifiableValue<CardList>>(std::move(cards));
        if (!selected) selected = std::make_shared<ZEV::MVVM::ModifiableValue<TModel>>();
        selectedIndex = Watch(
            [this](const TModel& value) {
                auto found = std::find(models.begin(), models.end(), value);
                return found == models.end() ? -1 : static_cast<int>(found - models.begin());
            },
            selected);
    }

    bool initialized = false;
    std::shared_ptr<ZEV::MVVM::IObservableValue<CardList>> viewModels;
    std::shared_ptr<ZEV::MVVM::IObservableValue<int>> selectedIndex;
    Command selectElementWithIndex;
};

} // namespace Tarsk::Views
