#pragma once
// What views make their bindings with: one short operation per kind of control. Each makes the
// binding, registers it with the view element (switched on at once when the element is on; on while
// the element is enabled with a view model, off when it is disabled, dropped on a new view model or on
// destroy) and returns it. The generator checks no arguments itself: a value binding refuses an empty
// target with "Cannot bind to null target", an event binding fails on the empty control.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/base/Boxed.h"
#include "core/base/ICommand.h"
#include "core/base/ISetupable.h"
#include "core/base/ISwitchable.h"
#include "engine/animation/Animator.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/ActivatableTarskButtonBinding.h"
#include "game/ui/AnimatorStateEnterBinding.h"
#include "game/ui/CustomEventBinding.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskButtonClickBinding.h"
#include "game/ui/Tooltip.h"
#include "game/ui/TooltipBinding.h"
#include "mvvm/mvvm/CustomBinding.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/UnityUI/ActionBinding.h"
#include "mvvm/mvvm/UnityUI/ActivatableButtonBinding.h"
#include "mvvm/mvvm/UnityUI/ButtonClickBinding.h"
#include "mvvm/mvvm/UnityUI/GraphicColorBinding.h"
#include "mvvm/mvvm/UnityUI/SetupableBinding.h"
#include "mvvm/mvvm/ViewElement.h"
#include "mvvm/stateswitch/StateSwitch.h"
#include "ui/connector/AddressableImageBinding.h"
#include "ui/connector/DynamicLayoutAnchorBinding.h"
#include "ui/connector/DynamicLayoutBinding.h"
#include "ui/connector/ImageFillBinding.h"
#include "ui/connector/InputFieldBinding.h"
#include "ui/connector/InputFieldEndEditBinding.h"
#include "ui/connector/SliderBinding.h"
#include "ui/connector/SliderValueChangedBinding.h"
#include "ui/connector/StateSwitchBinding.h"
#include "ui/connector/TextMeshProBinding.h"
#include "ui/connector/TextMeshProColorBinging.h"
#include "ui/connector/ViewListBinding.h"
#include "ui/layouts/DynamicLayout.h"

namespace Tarsk::Views {

namespace detail {

// The view list binding of the generator. A list of models has no identity a view could keep, so
// switching the view off and on shows the list again even when it compares equal to the one at the
// switch-off (a vector of comparable models would otherwise count as unchanged).
template <class TModel, class TView>
class GeneratedViewListBinding : public ZEV::LibraryConnector::ViewListBinding<TModel, TView> {
public:
    using ZEV::LibraryConnector::ViewListBinding<TModel, TView>::ViewListBinding;

protected:
    bool DidValueChangeSinceTurnOff() override { return true; }
};

} // namespace detail

// An observable value class (one that derives from IObservableValue<T>).
template <class S>
concept ObservableClass = requires { typename ZEV::MVVM::ObservedType<S>; };

template <class T>
struct IsObservablePointer : std::false_type {};
template <class S>
struct IsObservablePointer<std::shared_ptr<S>> : std::bool_constant<ObservableClass<S>> {};
template <class T>
concept ObservablePointer = IsObservablePointer<T>::value;

class BindingGenerator {
public:
    template <class T>
    using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;

    explicit BindingGenerator(ZEV::MVVM::ViewElement<>& element) : element(&element) {}

    // Registers a binding the view made itself and returns it.
    template <class T>
    std::shared_ptr<T> RegisterBinding(std::shared_ptr<T> binding) {
        element->RegisterBinding(binding);
        return binding;
    }

    std::shared_ptr<ZEV::LibraryConnector::TextMeshProBinding> Text(Engine::Ref<Engine::TextLabel> label,
                                                                   Observable<std::string> source);
    std::shared_ptr<ZEV::LibraryConnector::TextMeshProBinding> Text(Engine::Ref<Engine::TextLabel> label, std::string value);

    std::shared_ptr<ZEV::LibraryConnector::StateSwitchBinding> StateSwitch(
        Engine::Ref<ZEV::StateSwitch::StateSwitch<>> stateSwitch, Observable<std::string> source);
    std::shared_ptr<ZEV::LibraryConnector::StateSwitchBinding> StateSwitch(
        Engine::Ref<ZEV::StateSwitch::StateSwitch<>> stateSwitch, std::string value);

    std::shared_ptr<ZEV::LibraryConnector::InputFieldBinding> InputField(Engine::Ref<Engine::InputField> field,
                                                                        Observable<std::string> source);
    std::shared_ptr<ZEV::LibraryConnector::SliderBinding> Slider(Engine::Ref<Engine::Slider> slider, Observable<float> source);
    std::shared_ptr<ZEV::LibraryConnector::TextMeshProColorBinging> TextColor(Engine::Ref<Engine::TextLabel> label,
                                                                             Observable<Engine::Color> source);
    std::shared_ptr<ZEV::MVVM::UnityUI::GraphicColorBinding> Color(Engine::Ref<Engine::Graphic> graphic,
                                                                  Observable<Engine::Color> source);

    std::shared_ptr<ZEV::MVVM::UnityUI::ButtonClickBinding> ButtonClick(Engine::Ref<Engine::Button> button, Command command,
                                                                       ZEV::Base::Boxed model = {});
    std::shared_ptr<TarskButtonClickBinding> TarskButtonClick(Engine::Ref<TarskButton> button, Command command,
                                                              ZEV::Base::Boxed model = {});
    std::shared_ptr<TooltipBinding> Tooltip(Engine::Ref<Views::Tooltip> tooltip, Command command, ZEV::Base::Boxed model = {});
    std::shared_ptr<ZEV::LibraryConnector::InputFieldEndEditBinding> InputFieldEndEdit(Engine::Ref<Engine::InputField> field,
                                                                                      Command command);

    std::shared_ptr<ZEV::LibraryConnector::AddressableImageBinding> AddressableImage(
        Engine::Ref<Engine::Image> image, Observable<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>> source);
    std::shared_ptr<ZEV::LibraryConnector::AddressableImageBinding> AddressableImage(
        Engine::Ref<Engine::Image> image, std::shared_ptr<ZEV::LibraryConnector::ISpriteSource> value);

    std::shared_ptr<ZEV::LibraryConnector::SliderValueChangedBinding> SliderValueChanged(Engine::Ref<Engine::Slider> slider,
                                                                                        Command command);
    std::shared_ptr<ZEV::MVVM::UnityUI::ActivatableButtonBinding> ActivatableButton(Engine::Ref<Engine::Button> button,
                                                                                   Observable<bool> source);
    std::shared_ptr<ActivatableTarskButtonBinding> ActivatableTarskButton(Engine::Ref<TarskButton> button,
                                                                          Observable<bool> source);
    std::shared_ptr<ZEV::LibraryConnector::ImageFillBinding> ImageFill(Engine::Ref<Engine::Image> image,
                                                                      Observable<float> source);
    // The event of a model, sharing the model's ownership (held weakly), or of an engine object: a
    // binding outliving the owner leaves the event alone.
    std::shared_ptr<CustomEventBinding> CustomEvent(const std::shared_ptr<Engine::Event<>>& customEvent,
                                                    std::function<void()> callback);
    std::shared_ptr<CustomEventBinding> CustomEvent(Engine::Event<>& customEvent, std::function<void()> callback,
                                                    Engine::Ref<Engine::Object> eventOwner);
    std::shared_ptr<Code::Utils::AnimatorStateEnterBinding> AnimatorStateEnter(Engine::Ref<Engine::Animator> animator,
                                                                               std::string stateName, Command command);

    std::shared_ptr<ZEV::LibraryConnector::DynamicLayoutBinding> Layout(
        Engine::Ref<ZEV::Layouts::DynamicLayout> layout, ZEV::LibraryConnector::DynamicLayoutBinding::AdapterFactory createAdapter);
    // The first dynamic layout on the object or below it (active objects, the object first).
    std::shared_ptr<ZEV::LibraryConnector::DynamicLayoutBinding> Layout(
        Engine::Ref<Engine::SceneObject> layoutObject,
        ZEV::LibraryConnector::DynamicLayoutBinding::AdapterFactory createAdapter);

    // None, and nothing registered, for an empty object.
    std::shared_ptr<ZEV::LibraryConnector::DynamicLayoutAnchorBinding> LayoutAnchor(Engine::Ref<Engine::SceneObject> target,
                                                                                   Observable<int> source);
    std::shared_ptr<ZEV::LibraryConnector::DynamicLayoutAnchorBinding> LayoutAnchor(Engine::Ref<Engine::Component> target,
                                                                                   Observable<int> source);

    // Anything set up with a T (a watcher, a modifiable value) with each value of the source, or once
    // with a fixed value.
    template <class S, class O>
        requires ObservableClass<O> && std::is_base_of_v<ZEV::Base::ISetupable<ZEV::MVVM::ObservedType<O>>, S>
    auto Setupable(std::shared_ptr<S> target, std::shared_ptr<O> source) {
        using T = ZEV::MVVM::ObservedType<O>;
        return RegisterBinding(std::make_shared<ZEV::MVVM::UnityUI::SetupableBinding<T>>(
            std::shared_ptr<ZEV::Base::ISetupable<T>>(std::move(target)), Observable<T>(std::move(source))));
    }
    template <class S, class T>
        requires(!ObservablePointer<T>) && std::is_base_of_v<ZEV::Base::ISetupable<T>, S>
    auto Setupable(std::shared_ptr<S> target, T value) {
        return RegisterBinding(std::make_shared<ZEV::MVVM::UnityUI::SetupableBinding<T>>(
            std::shared_ptr<ZEV::Base::ISetupable<T>>(std::move(target)), std::move(value)));
    }
    // A child view (a component) set up with each value: the usual way to hand it its view model.
    template <class TView, class O>
        requires ObservableClass<O> && std::is_base_of_v<ZEV::Base::ISetupable<ZEV::MVVM::ObservedType<O>>, TView> &&
                 std::is_base_of_v<Engine::Object, TView>
    auto Setupable(const Engine::Ref<TView>& view, std::shared_ptr<O> source) {
        using T = ZEV::MVVM::ObservedType<O>;
        return RegisterBinding(std::make_shared<ZEV::MVVM::UnityUI::SetupableBinding<T>>(AsSetupable<T>(view),
                                                                                          Observable<T>(std::move(source))));
    }
    template <class TView, class T>
        requires(!ObservablePointer<T>) && std::is_base_of_v<ZEV::Base::ISetupable<T>, TView> &&
                std::is_base_of_v<Engine::Object, TView>
    auto Setupable(const Engine::Ref<TView>& view, T value) {
        return RegisterBinding(
            std::make_shared<ZEV::MVVM::UnityUI::SetupableBinding<T>>(AsSetupable<T>(view), std::move(value)));
    }

    // Views by position: view i shows model i; views made from `viewTemplate` under the first view's
    // parent when the list is too short (under the template's own parent when it has no first view);
    // views past the last model are deactivated.
    template <class TView, class O>
        requires ObservableClass<O>
    auto ViewList(std::shared_ptr<std::vector<Engine::Ref<TView>>> views, std::shared_ptr<O> source,
                  Engine::Ref<TView> viewTemplate = {}) {
        using Models = ZEV::MVVM::ObservedType<O>;
        using TModel = typename Models::value_type;
        static_assert(std::is_same_v<Models, std::vector<TModel>>, "a view list shows a std::vector of models");
        return RegisterBinding(std::make_shared<detail::GeneratedViewListBinding<TModel, TView>>(
            std::move(views), Observable<Models>(std::move(source)), std::move(viewTemplate)));
    }
    template <class TView, class TModel>
    auto ViewList(std::shared_ptr<std::vector<Engine::Ref<TView>>> views, std::vector<TModel> models,
                  Engine::Ref<TView> viewTemplate = {}) {
        return RegisterBinding(std::make_shared<detail::GeneratedViewListBinding<TModel, TView>>(
            std::move(views), std::move(models), std::move(viewTemplate)));
    }

    // Calls the callback with each applied value.
    template <class O, class F>
        requires ObservableClass<O>
    auto Action(std::shared_ptr<O> source, F&& callback) {
        using T = ZEV::MVVM::ObservedType<O>;
        return RegisterBinding(std::make_shared<ZEV::MVVM::UnityUI::ActionBinding<T>>(
            typename ZEV::MVVM::UnityUI::ActionBinding<T>::Handler(std::forward<F>(callback)), Observable<T>(std::move(source))));
    }

    // Calls the algorithm with the component and each applied value.
    template <class TComponent, class O, class F>
        requires ObservableClass<O>
    auto Custom(Engine::Ref<TComponent> component, std::shared_ptr<O> source, F&& algorithm) {
        using T = ZEV::MVVM::ObservedType<O>;
        using B = ZEV::MVVM::CustomBinding<Engine::Ref<TComponent>, T>;
        return RegisterBinding(std::make_shared<B>(std::move(component), Observable<T>(std::move(source)),
                                                   typename B::Algorithm(std::forward<F>(algorithm))));
    }

    ZEV::MVVM::ViewElement<>& Element() const { return *element; }

private:
    // A non-owning handle on the component: the binding lives in the view's own list, which the
    // component clears before it goes.
    // An empty view gives none, which the binding refuses as a null target.
    template <class T, class TView>
    static std::shared_ptr<ZEV::Base::ISetupable<T>> AsSetupable(const Engine::Ref<TView>& view) {
        std::shared_ptr<TView> memory = view.Lock();
        if (!memory) return nullptr;
        return std::shared_ptr<ZEV::Base::ISetupable<T>>(memory, static_cast<ZEV::Base::ISetupable<T>*>(memory.get()));
    }

    ZEV::MVVM::ViewElement<>* element;
};

} // namespace Tarsk::Views
