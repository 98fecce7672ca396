#pragma once
#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/base/ISetupable.h"
#include "core/base/ISwitchable.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/Fields.h"
#include "core/base/Ordering.h"
#include "mvvm/mvvm/Watch.h"

namespace ZEV::MVVM {

class SingleWatch;

namespace detail {
template <class T>
std::type_identity<T> SetupInputOf(const Base::ISetupable<T>*);
} // namespace detail

// The watch lists of view-model types: built on first use from the members their Fields declare
// and the marks Watch::Member and Watch::Property left, and kept for the whole run. Main thread only.
class WatchRepository {
public:
    WatchRepository() = delete;

    // The marked fields and run-time members in declaration order (base type first), then the marked
    // properties.
    static const std::vector<SingleWatch>& GetWatchList(const Engine::FieldTable& type);

    // Records the mark of a member of TViewModel holding a W: a switchable that is set up with one value.
    template <class TViewModel, class W>
    static void Mark(const std::string& name, Watch watch);

private:
    template <class W>
    static std::shared_ptr<Base::ISwitchable> SetupWatcher(const std::any& watcher, const std::any& value);
    static void AddMark(const std::type_info& type, const std::string& name, Watch watch,
                        std::shared_ptr<Base::ISwitchable> (*setupWatcher)(const std::any&, const std::any&));
    static std::vector<SingleWatch> CreateWatchList(const Engine::FieldTable& type);
};

template <class TViewModel, class W>
void WatchRepository::Mark(const std::string& name, Watch watch) {
    static_assert(std::is_convertible_v<W*, Base::ISwitchable*>, "a watched member holds a switchable");
    AddMark(typeid(TViewModel), name, std::move(watch), &SetupWatcher<W>);
}

template <class W>
std::shared_ptr<Base::ISwitchable> WatchRepository::SetupWatcher(const std::any& watcher, const std::any& value) {
    using Input = typename decltype(detail::SetupInputOf(static_cast<W*>(nullptr)))::type;
    const auto* held = std::any_cast<std::shared_ptr<W>>(&watcher);
    if (!held || !*held) throw Engine::NullReferenceException();
    const auto* input = std::any_cast<Input>(&value);
    if (!input) throw Engine::InvalidCastException("Setup does not take a " + Engine::detail::TypeFullName(value.type()));
    if (!Base::IsPresent(*input)) return nullptr;
    (*held)->Setup(*input);
    return *held;
}

template <class TViewModel, class W, class C>
void Watch::Member(Engine::FieldList<TViewModel>& fields, const std::string& name, std::shared_ptr<W> C::*member,
                   Watch watch) {
    fields.Member(name, member);
    WatchRepository::Mark<TViewModel, W>(name, std::move(watch));
}

template <class TViewModel, class W, class C>
void Watch::Property(Engine::FieldList<TViewModel>& fields, const std::string& name,
                     std::shared_ptr<W> (C::*getter)() const, Watch watch) {
    fields.Property(name, getter);
    WatchRepository::Mark<TViewModel, W>(name, std::move(watch));
}

} // namespace ZEV::MVVM
