#pragma once
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/BaseSwitchable.h"
#include "core/base/IObservable.h"
#include "core/base/ISwitchable.h"
#include "engine/base/Exceptions.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ListenerLife.h"
#include "core/base/Ordering.h"

namespace ZEV::MVVM {

class MultiWatcherException : public Engine::Exception {
public:
    explicit MultiWatcherException(const std::string& msg) : Engine::Exception(msg) {}
};

// What a multi watcher's converter reads: the latest value recorded under an id.
class IMultiWatcherState {
public:
    virtual ~IMultiWatcherState() = default;

    // The value recorded under the id, or the default of TItem when there is none. A value recorded
    // with another type raises InvalidCastException.
    template <class TItem>
    const TItem& GetValue(std::string_view id) const {
        static const TItem missing{};
        const Record* record = Find(id);
        if (!record) return missing;
        const auto* typed = dynamic_cast<const TypedRecord<TItem>*>(record);
        if (!typed) throw Engine::InvalidCastException();
        return typed->value;
    }

protected:
    struct Record {
        virtual ~Record() = default;
    };
    template <class TItem>
    struct TypedRecord : Record {
        explicit TypedRecord(const TItem& value) : value(value) {}
        TItem value;
    };

    virtual const Record* Find(std::string_view id) const = 0;
};

// A switchable value converted from any number of observables. Each is added once (optionally under
// an id, under which its latest value is recorded for the converter to read), then the watcher is
// closed, which converts once; only a closed watcher can be switched on. While on, an update of any
// added observable records its value, converts and announces, unless compareValuesBeforeUpdate is set
// and the result equals the current value by ordering. Switching on records every added value anew
// and converts, without announcing; added switchables are switched with the watcher.
template <class T>
class MultiWatcher : public Base::BaseSwitchable, public BaseObservableValue<T>, public IMultiWatcherState {
public:
    using Converter = std::function<T(const IMultiWatcherState&)>;

    MultiWatcher(Converter converter, bool compareValuesBeforeUpdate)
        : converter(std::move(converter)), compareValuesBeforeUpdate(compareValuesBeforeUpdate) {}
    MultiWatcher(const MultiWatcher&) = delete;
    MultiWatcher& operator=(const MultiWatcher&) = delete;
    ~MultiWatcher() override {
        for (const auto& target : targets)
            if (target->listening) target->StopListening();
    }

    const T& Value() const override { return value; }

    // An observable value (its values recorded under the id when one is given) or a parameterless
    // observable (the id is kept but nothing is recorded).
    template <class S>
    MultiWatcher& Add(const std::shared_ptr<S>& observableValue, std::string id = {}) {
        RequireOpen();
        std::unique_ptr<Target> target;
        if constexpr (requires { typename ObservedType<S>; }) {
            using TItem = ObservedType<S>;
            std::shared_ptr<IObservableValue<TItem>> observable = observableValue;
            if (!id.empty()) Store(id, observable->Value());
            target = std::make_unique<ValueTarget<TItem>>(*this, std::move(observable), std::move(id));
        } else {
            static_assert(std::derived_from<S, Base::IObservable>, "only observables can be watched");
            target = std::make_unique<SignalTarget>(*this, observableValue, std::move(id));
        }
        targets.push_back(std::move(target));
        return *this;
    }

    // Closes the watcher and converts once, without announcing; a second call does nothing.
    MultiWatcher& Close() {
        if (isClosed) return *this;
        isClosed = true;
        value = converter(*this);
        return *this;
    }

    // Takes the first target of this very observable out (stopping it when on) with its record.
    template <class S>
    void Remove(const std::shared_ptr<S>& observableValue) {
        RequireOpen();
        const void* identity = dynamic_cast<const void*>(observableValue.get());
        for (auto it = targets.begin(); it != targets.end(); ++it) {
            if ((*it)->identity != identity) continue;
            (*it)->Off();
            if (!(*it)->id.empty()) values.erase((*it)->id);
            targets.erase(it);
            return;
        }
    }

    // Fails without switching on when the watcher is not closed yet. When switching a target on fails,
    // the targets already on are stopped again and the watcher stays off.
    void On() override {
        if (IsOn()) return;
        if (!isClosed) throw MultiWatcherException("Watcher not closed before switching on.");
        try {
            BaseSwitchable::On();
        } catch (...) {
            Off();
            throw;
        }
    }

protected:
    void OnSwitchOn() override {
        for (const auto& target : targets) target->On();
        value = converter(*this);
    }
    void OnSwitchOff() override {
        for (const auto& target : targets) target->Off();
    }

    const IMultiWatcherState::Record* Find(std::string_view id) const override {
        const auto found = values.find(id);
        return found == values.end() ? nullptr : found->second.get();
    }

private:
    // One added observable: listens while on and switches a switchable observable with itself.
    struct Target {
        Target(MultiWatcher& owner, const void* identity, std::shared_ptr<Base::ISwitchable> switchable, std::string id)
            : owner(owner), identity(identity), switchable(std::move(switchable)), id(std::move(id)) {}
        virtual ~Target() = default;

        void On() {
            if (listening) return;
            Listen();
            listening = true;
            if (switchable) switchable->On();
            Reread();
        }
        void Off() {
            if (!listening) return;
            listening = false;
            StopListening();
            if (switchable) switchable->Off();
        }

        virtual void Listen() = 0;
        virtual void StopListening() = 0;
        virtual void Reread() {}

        MultiWatcher& owner;
        const void* identity;
        std::shared_ptr<Base::ISwitchable> switchable;
        std::string id;
        Engine::EventHandle handle = 0;
        bool listening = false;
        ListenerLife life;
    };

    template <class TItem>
    struct ValueTarget final : Target {
        ValueTarget(MultiWatcher& owner, std::shared_ptr<IObservableValue<TItem>> observable, std::string id)
            : Target(owner, dynamic_cast<const void*>(observable.get()),
                     std::dynamic_pointer_cast<Base::ISwitchable>(observable), std::move(id)),
              observable(std::move(observable)) {}

        void Listen() override { this->handle = observable->AddUpdateListener(this->life.Bind(this, &ValueTarget::OnUpdate)); }
        void StopListening() override { observable->RemoveUpdateListener(this->handle); }
        void Reread() override {
            if (!this->id.empty()) this->owner.Store(this->id, observable->Value());
        }
        void OnUpdate(const TItem& newValue) {
            if (!this->id.empty()) this->owner.Store(this->id, newValue);
            this->owner.Convert();
        }

        std::shared_ptr<IObservableValue<TItem>> observable;
    };

    struct SignalTarget final : Target {
        SignalTarget(MultiWatcher& owner, std::shared_ptr<Base::IObservable> observable, std::string id)
            : Target(owner, dynamic_cast<const void*>(observable.get()),
                     std::dynamic_pointer_cast<Base::ISwitchable>(observable), std::move(id)),
              observable(std::move(observable)) {}

        void Listen() override { this->handle = observable->AddUpdateListener(this->life.Bind(this, &SignalTarget::OnUpdate)); }
        void StopListening() override { observable->RemoveUpdateListener(this->handle); }
        void OnUpdate() { this->owner.Convert(); }

        std::shared_ptr<Base::IObservable> observable;
    };

    void RequireOpen() const {
        if (isClosed) throw MultiWatcherException("Watcher closed. Cannot add or remove items.");
    }

    // Stores the value under the id, in place when a value of its type is recorded there already.
    template <class TItem>
    void Store(const std::string& id, const TItem& newValue) {
        auto found = values.find(id);
        if (found != values.end()) {
            if (auto* typed = dynamic_cast<TypedRecord<TItem>*>(found->second.get())) {
                typed->value = newValue;
                return;
            }
            found->second = std::make_unique<TypedRecord<TItem>>(newValue);
            return;
        }
        values.emplace(id, std::make_unique<TypedRecord<TItem>>(newValue));
    }

    void Convert() {
        T newValue = converter(*this);
        if constexpr (Base::DeclaresOrdering<T>) {
            if (compareValuesBeforeUpdate && Base::SameByOrdering(value, newValue)) return;
        }
        value = std::move(newValue);
        this->update.Invoke(value);
    }

    T value{};
    bool isClosed = false;
    std::map<std::string, std::unique_ptr<IMultiWatcherState::Record>, std::less<>> values;
    std::vector<std::unique_ptr<Target>> targets;
    Converter converter;
    const bool compareValuesBeforeUpdate;
};

} // namespace ZEV::MVVM
