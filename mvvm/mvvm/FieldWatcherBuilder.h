#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "core/base/ISwitchable.h"
#include "engine/base/Event.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ListenerLife.h"
#include "core/base/Ordering.h"

namespace ZEV::MVVM {

template <class... T>
class FieldWatcher;

// One link of a field watcher's chain, as seen from the next one.
class IFieldWatcherBuilder {
public:
    virtual ~IFieldWatcherBuilder() = default;
    virtual void On() = 0;
    virtual void Off() = 0;
};

// A link of a chain that follows a path through observable values: the root follows a model
// reference, a WithField link the member of whatever model its parent holds now, a Convert link its
// parent's value converted. Each link pushes its value to one successor (a later Convert, WithField
// or SubscribeUpdate replaces the earlier one). Links listen from the moment they have something to
// listen to until they are destroyed; a chain stays alive through its last link (hold it, or the
// watcher Build makes of it), and a link that is gone is no longer pushed to.
template <class TValue>
class FieldWatcherBuilder : public IFieldWatcherBuilder, public std::enable_shared_from_this<FieldWatcherBuilder<TValue>> {
public:
    using Handler = Engine::Delegate<const TValue&>;

    // Listens to the observable at once, when there is one, and takes its value.
    FieldWatcherBuilder(std::shared_ptr<IObservableValue<TValue>> observable, std::shared_ptr<IFieldWatcherBuilder> parent)
        : parent(std::move(parent)) {
        if (observable) Follow(std::move(observable));
    }
    FieldWatcherBuilder(const FieldWatcherBuilder&) = delete;
    FieldWatcherBuilder& operator=(const FieldWatcherBuilder&) = delete;
    ~FieldWatcherBuilder() override { StopFollowing(); }

    const TValue& Value() const { return value; }

    void OnUpdate(const TValue& newValue) {
        value = newValue;
        if (onUpdate) onUpdate(newValue);
    }

    // A link holding this link's value converted; with propagateNull a missing value gives the default
    // without calling the converter.
    template <class Converter>
    auto Convert(Converter converter, bool propagateNull = false) {
        using TOutput = std::remove_cvref_t<std::invoke_result_t<Converter&, const TValue&>>;
        auto child = std::make_shared<FieldWatcherBuilder<TOutput>>(nullptr, this->shared_from_this());
        SubscribeUpdate([link = std::weak_ptr(child), converter = std::move(converter), propagateNull](const TValue& v) {
            if (const auto next = link.lock()) next->OnUpdate(propagateNull && !Base::IsPresent(v) ? TOutput{} : TOutput(converter(v)));
        });
        onUpdate(value);
        return child;
    }

    // A link following the observable member that the selector picks of the model this link holds; it
    // moves to the member of each new model (none for a missing model, giving the default).
    template <class Selector>
    auto WithField(Selector fieldSelector) {
        using Member = std::remove_cvref_t<std::invoke_result_t<Selector&, const TValue&>>;
        using TChild = ObservedType<typename Member::element_type>;
        auto child = std::make_shared<FieldWatcherBuilder<TChild>>(nullptr, this->shared_from_this());
        SubscribeUpdate([link = std::weak_ptr(child), fieldSelector = std::move(fieldSelector)](const TValue& model) {
            const auto next = link.lock();
            if (!next) return;
            std::shared_ptr<IObservableValue<TChild>> member;
            if (Base::IsPresent(model)) member = fieldSelector(model);
            next->Repoint(std::move(member));
        });
        onUpdate(value);
        return child;
    }

    std::shared_ptr<FieldWatcher<TValue>> Build();

    void SubscribeUpdate(Handler onValueChanged) { onUpdate = std::move(onValueChanged); }

    // Switches this link's observable on when it is a switchable, then asks the parent; the root pushes
    // its observable's current value down the chain.
    void On() override {
        if (auto switchable = std::dynamic_pointer_cast<Base::ISwitchable>(observable)) switchable->On();
        if (parent)
            parent->On();
        else if (observable)
            OnUpdate(observable->Value());
    }
    // Asks the parent; no link stops listening and nothing is switched off.
    void Off() override {
        if (parent) parent->Off();
    }

private:
    template <class>
    friend class FieldWatcherBuilder;

    // Moves the listening to the new observable and pushes its value (the default without one).
    void Repoint(std::shared_ptr<IObservableValue<TValue>> newObservable) {
        StopFollowing();
        if (newObservable) {
            Follow(std::move(newObservable));
            OnUpdate(observable->Value());
        } else {
            OnUpdate(TValue{});
        }
    }
    void Follow(std::shared_ptr<IObservableValue<TValue>> newObservable) {
        observable = std::move(newObservable);
        handle = observable->AddUpdateListener(life.Bind(this, &FieldWatcherBuilder::OnUpdate));
        value = observable->Value();
    }
    void StopFollowing() {
        if (handle) observable->RemoveUpdateListener(handle);
        handle = 0;
        observable.reset();
    }

    Handler onUpdate;
    std::shared_ptr<IObservableValue<TValue>> observable;
    std::shared_ptr<IFieldWatcherBuilder> parent;
    TValue value{};
    Engine::EventHandle handle = 0;
    ListenerLife life;
};

} // namespace ZEV::MVVM

#include "mvvm/mvvm/FieldWatcher.h"
