#pragma once
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/base/ComplexSwitchable.h"
#include "core/base/CountableSwitchable.h"
#include "core/base/ReflectionValue.h"
#include "engine/scene/Fields.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ObservableValueWatcher.h"
#include "mvvm/mvvm/ObservableValueWatcherString.h"
#include "mvvm/mvvm/SingleWatch.h"
#include "mvvm/mvvm/ValueWatcher.h"

namespace ZEV::MVVM {

// The base of view models. It owns the watchers it registers and switches them with itself, in
// registration order; it is on while at least one holder (a view element) holds it on. Hold view
// models by shared_ptr.
//
// Members that follow a model by name (RegisterModel) are declared with the engine's Fields, the
// watched ones through Watch::Member or Watch::Property:
//     class LevelViewModel : public ZEV::MVVM::ViewModel {
//     public:
//         std::shared_ptr<ZEV::MVVM::ValueWatcher<int>> level = ...;
//         ENGINE_DECLARE_FIELDS(LevelViewModel)
//     };
//     void LevelViewModel::DeclareFields(Engine::FieldList<LevelViewModel>& f) {
//         f.Inherit<ZEV::MVVM::ViewModel>();
//         ZEV::MVVM::Watch::Member(f, "level", &LevelViewModel::level);
//     }
class ViewModel : public Base::CountableSwitchable {
public:
    ViewModel() = default;
    ViewModel(const ViewModel&) = delete;
    ViewModel& operator=(const ViewModel&) = delete;

    // Adds the switchable to the view model's children and returns it.
    template <class T>
        requires std::derived_from<T, Base::ISwitchable>
    std::shared_ptr<T> Register(std::shared_ptr<T> switchable) {
        complexSwitchable.Add(switchable);
        return switchable;
    }
    // An observable value is added only when it is also a switchable; a plain modifiable value is
    // returned untouched.
    template <class T>
        requires(!std::derived_from<T, Base::ISwitchable>)
    std::shared_ptr<T> Register(std::shared_ptr<T> value) {
        if (auto switchable = std::dynamic_pointer_cast<Base::ISwitchable>(value)) complexSwitchable.Add(switchable);
        return value;
    }

    // With a converter: a registered watcher converting the source's value, converted at once.
    // With an action (a callable without result): runs it with the source's value at every switch-on
    // and at every change while on; never at construction.
    template <class Convert, class Source>
    auto Watch(Convert converter, const std::shared_ptr<Source>& src) {
        using TIn = ObservedType<Source>;
        using TOut = std::remove_cvref_t<std::invoke_result_t<Convert&, const TIn&>>;
        std::shared_ptr<IObservableValue<TIn>> source = src;
        if constexpr (std::is_void_v<TOut>) {
            Register(std::make_shared<ObservableValueWatcher<TIn, bool>>(
                [action = std::move(converter)](const TIn& value) mutable {
                    action(value);
                    return true;
                },
                std::move(source), false));
        } else {
            std::shared_ptr<IObservableValue<TOut>> watcher = Register(
                std::make_shared<ObservableValueWatcher<TIn, TOut>>(std::move(converter), std::move(source), true));
            return watcher;
        }
    }
    // A registered watcher of a model object: converts it, and again whenever a model that signals its
    // own changes (an IObservable) signals.
    template <class Convert, class TIn>
    auto WatchModel(Convert converter, TIn src) {
        using TOut = std::remove_cvref_t<std::invoke_result_t<Convert&, const TIn&>>;
        std::shared_ptr<IObservableValue<TOut>> watcher =
            Register(std::make_shared<ValueWatcher<TIn, TOut>>(std::move(converter), std::move(src), true));
        return watcher;
    }
    // A registered watcher showing the source's value as text.
    template <class Source>
    std::shared_ptr<IObservableValue<std::string>> WatchStr(const std::shared_ptr<Source>& src) {
        using TIn = ObservedType<Source>;
        return Register(std::make_shared<ObservableValueWatcherString<TIn>>(std::shared_ptr<IObservableValue<TIn>>(src)));
    }

    // Sets the watched members of this view model up with the members of the model they name, in
    // watch-list order; entries whose model member is absent, of a model of the wrong type, or holding
    // a missing value are skipped. The model's type must declare its members (engine Fields).
    template <class TModel>
    void RegisterModel(const std::shared_ptr<TModel>& model) {
        if (!model) return;
        const Base::ReflectedObject reflected = Base::ReflectedObject::Of(*model);
        for (const SingleWatch& singleWatch : WatchRepository::GetWatchList(GetFieldTable()))
            RegisterSingleWatch(singleWatch, reflected);
    }
    void RegisterSingleWatch(const SingleWatch& singleWatch, const Base::ReflectedObject& model);

    // Switches the children off when on and drops them all.
    void Clear() { complexSwitchable.Clear(); }

    // The members of the run-time type, as declared with the engine's Fields; a derived view model's
    // declaration overrides this.
    virtual const Engine::FieldTable& GetFieldTable() const { return Engine::FieldTable::Of<ViewModel>(); }

protected:
    void OnSwitchOn() override { complexSwitchable.On(); }
    void OnSwitchOff() override { complexSwitchable.Off(); }

private:
    friend class Engine::FieldTable;
    static void DeclareFields(Engine::FieldList<ViewModel>&) {}

    Base::ComplexSwitchable complexSwitchable;
};

} // namespace ZEV::MVVM
