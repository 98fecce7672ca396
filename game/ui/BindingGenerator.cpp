/*
 * Turns a view's short requests into registered bindings: a control and a source, fixed value or
 * command go in, and a binding held by the view element comes out. Apart from the empty targets
 * that LayoutAnchor turns away, requests share one path: the arguments are moved into a new
 * binding, and RegisterBinding hands it to the element and returns the same pointer with its
 * concrete type. The generator keeps no list of its own, only a plain pointer to the element,
 * which must therefore outlive it. As registration can switch a binding on at once, its control
 * should be ready before the call.
 */
#include "game/ui/BindingGenerator.h"

namespace Tarsk::Views {

using namespace ZEV::LibraryConnector;
using ZEV::MVVM::UnityUI::ActivatableButtonBinding;
using ZEV::MVVM::UnityUI::ButtonClickBinding;
using ZEV::MVVM::UnityUI::GraphicColorBinding;

// Observable and Command are aliases inside the class. They can stand bare in the parameters,
// which come after the class name, but not in a return type, which comes before it.
std::shared_ptr<TextMeshProBinding> BindingGenerator::Text(Engine::Ref<Engine::TextLabel> label, Observable<std::string> source) {
    return RegisterBinding(std::make_shared<TextMeshProBinding>(std::move(label), std::move(source)));
}

// For text that does not change: the string is moved into the binding and there is no source to
// follow. StateSwitch and AddressableImage offer the same pair of overloads.
std::shared_ptr<TextMeshProBinding> BindingGenerator::Text(Engine::Ref<Engine::TextLabel> label, std::string value) {
    return RegisterBinding(std::make_shared<TextMeshProBinding>(std::move(label), std::move(value)));
}

std::shared_ptr<StateSwitchBinding> BindingGenerator::StateSwitch(Engine::Ref<ZEV::StateSwitch::StateSwitch<>> stateSwitch,
                                                                  Observable<std::string> source) {
    return RegisterBinding(std::make_shared<StateSwitchBinding>(std::move(stateSwitch), std::move(source)));
}

// The fixed form selects one state by name, without needing an observable for a constant.
std::shared_ptr<StateSwitchBinding> BindingGenerator::StateSwitch(Engine::Ref<ZEV::StateSwitch::StateSwitch<>> stateSwitch,
                                                                  std::string value) {
    return RegisterBinding(std::make_shared<StateSwitchBinding>(std::move(stateSwitch), std::move(value)));
}

std::shared_ptr<InputFieldBinding> BindingGenerator::InputField(Engine::Ref<Engine::InputField> field,
                                                                Observable<std::string> source) {
    return RegisterBinding(std::make_shared<InputFieldBinding>(std::move(field), std::move(source)));
}

std::shared_ptr<SliderBinding> BindingGenerator::Slider(Engine::Ref<Engine::Slider> slider, Observable<float> source) {
    return RegisterBinding(std::make_shared<SliderBinding>(std::move(slider), std::move(source)));
}

std::shared_ptr<TextMeshProColorBinging> BindingGenerator::TextColor(Engine::Ref<Engine::TextLabel> label,
                                                                     Observable<Engine::Color> source) {
    return RegisterBinding(std::make_shared<TextMeshProColorBinging>(std::move(label), std::move(source)));
}

std::shared_ptr<GraphicColorBinding> BindingGenerator::Color(Engine::Ref<Engine::Graphic> graphic,
                                                             Observable<Engine::Color> source) {
    return RegisterBinding(std::make_shared<GraphicColorBinding>(std::move(graphic), std::move(source)));
}

// The binding takes the model before the command, the reverse of the order here. The model is
// empty unless the caller gives one. TarskButtonClick and Tooltip follow the same pattern.
std::shared_ptr<ButtonClickBinding> BindingGenerator::ButtonClick(Engine::Ref<Engine::Button> button, Command command,
                                                                  ZEV::Base::Boxed model) {
    return RegisterBinding(std::make_shared<ButtonClickBinding>(std::move(button), std::move(model), std::move(command)));
}

std::shared_ptr<TarskButtonClickBinding> BindingGenerator::TarskButtonClick(Engine::Ref<TarskButton> button, Command command,
                                                                            ZEV::Base::Boxed model) {
    return RegisterBinding(std::make_shared<TarskButtonClickBinding>(std::move(button), std::move(model), std::move(command)));
}

// The type is written Views::Tooltip because inside the class a plain Tooltip means this method.
std::shared_ptr<TooltipBinding> BindingGenerator::Tooltip(Engine::Ref<Views::Tooltip> tooltip, Command command,
                                                          ZEV::Base::Boxed model) {
    return RegisterBinding(std::make_shared<TooltipBinding>(std::move(tooltip), std::move(model), std::move(command)));
}

std::shared_ptr<InputFieldEndEditBinding> BindingGenerator::InputFieldEndEdit(Engine::Ref<Engine::InputField> field,
                                                                              Command command) {
    return RegisterBinding(std::make_shared<InputFieldEndEditBinding>(std::move(field), std::move(command)));
}

std::shared_ptr<AddressableImageBinding> BindingGenerator::AddressableImage(Engine::Ref<Engine::Image> image,
                                                                            Observable<std::shared_ptr<ISpriteSource>> source) {
    return RegisterBinding(std::make_shared<AddressableImageBinding>(std::move(image), std::move(source)));
}

// A bare nullptr fits this overload and the observable one equally well and does not compile, so
// an empty sprite source has to be passed as a typed pointer.
std::shared_ptr<AddressableImageBinding> BindingGenerator::AddressableImage(Engine::Ref<Engine::Image> image,
                                                                            std::shared_ptr<ISpriteSource> value) {
    return RegisterBinding(std::make_shared<AddressableImageBinding>(std::move(image), std::move(value)));
}

std::shared_ptr<SliderValueChangedBinding> BindingGenerator::SliderValueChanged(Engine::Ref<Engine::Slider> slider,
                                                                                Command command) {
    return RegisterBinding(std::make_shared<SliderValueChangedBinding>(std::move(slider), std::move(command)));
}

std::shared_ptr<ActivatableButtonBinding> BindingGenerator::ActivatableButton(Engine::Ref<Engine::Button> button,
                                                                              Observable<bool> source) {
    return RegisterBinding(std::make_shared<ActivatableButtonBinding>(std::move(button), std::move(source)));
}

std::shared_ptr<ActivatableTarskButtonBinding> BindingGenerator::ActivatableTarskButton(Engine::Ref<TarskButton> button,
                                                                                        Observable<bool> source) {
    return RegisterBinding(std::make_shared<ActivatableTarskButtonBinding>(std::move(button), std::move(source)));
}

// The source's number is passed on as it is; no scaling or clamping happens at this level.
std::shared_ptr<ImageFillBinding> BindingGenerator::ImageFill(Engine::Ref<Engine::Image> image, Observable<float> source) {
    return RegisterBinding(std::make_shared<ImageFillBinding>(std::move(image), std::move(source)));
}

// The pointer is taken by reference and not moved from, so the caller's share in the event stays
// as it was.
std::shared_ptr<CustomEventBinding> BindingGenerator::CustomEvent(const std::shared_ptr<Engine::Event<>>& customEvent,
                                                                  std::function<void()> callback) {
    return RegisterBinding(std::make_shared<CustomEventBinding>(customEvent, std::move(callback)));
}

// A plain reference cannot tell whether the event still exists, so the owner travels with it. It
// must be the object that holds the event, or its lifetime says nothing about the event's.
std::shared_ptr<CustomEventBinding> BindingGenerator::CustomEvent(Engine::Event<>& customEvent, std::function<void()> callback,
                                                                  Engine::Ref<Engine::Object> eventOwner) {
    return RegisterBinding(std::make_shared<CustomEventBinding>(customEvent, std::move(callback), std::move(eventOwner)));
}

// An empty command is accepted: the binding still listens, and entering the state then does
// nothing.
std::shared_ptr<Code::Utils::AnimatorStateEnterBinding> BindingGenerator::AnimatorStateEnter(
    Engine::Ref<Engine::Animator> animator, std::string stateName, Command command) {
    return RegisterBinding(std::make_shared<Code::Utils::AnimatorStateEnterBinding>(std::move(animator), std::move(stateName),
                                                                                    std::move(command)));
}

// The factory is only handed to the binding; this method makes no adapter itself.
std::shared_ptr<DynamicLayoutBinding> BindingGenerator::Layout(Engine::Ref<ZEV::Layouts::DynamicLayout> layout,
                                                               DynamicLayoutBinding::AdapterFactory createAdapter) {
    return RegisterBinding(std::make_shared<DynamicLayoutBinding>(std::move(layout), std::move(createAdapter)));
}

// The search runs once, during this call, so a layout added or swapped later is not picked up. The
// object is dereferenced without a test and must not be empty. Registration is left to the other
// overload, so it happens once.
std::shared_ptr<DynamicLayoutBinding> BindingGenerator::Layout(Engine::Ref<Engine::SceneObject> layoutObject,
                                                               DynamicLayoutBinding::AdapterFactory createAdapter) {
    return Layout(layoutObject->GetComponentInChildren<ZEV::Layouts::DynamicLayout>(), std::move(createAdapter));
}

// An empty target is an accepted case here and gives a null result, so a caller that uses the
// returned binding has to test it first.
std::shared_ptr<DynamicLayoutAnchorBinding> BindingGenerator::LayoutAnchor(Engine::Ref<Engine::SceneObject> target,
                                                                           Observable<int> source) {
    if (!target) return nullptr;
    return RegisterBinding(std::make_shared<DynamicLayoutAnchorBinding>(std::move(target), std::move(source)));
}

// The test comes before sceneObject() is read from the component. The second test, in the overload
// called below, covers the scene object itself, and the registration happens there too.
std::shared_ptr<DynamicLayoutAnchorBinding> BindingGenerator::LayoutAnchor(Engine::Ref<Engine::Component> target,
                                                                           Observable<int> source) {
    if (!target) return nullptr;
    return LayoutAnchor(target->sceneObject(), std::move(source));
}

} // namespace Tarsk::Views
