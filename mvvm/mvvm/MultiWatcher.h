#pragma once
#include <concepts>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/BaseSwitchable.h"
#include "core/base/IObservable.h"
#include "core/base/ISwitchable.h"
#include "engine/base/Exceptions.h"
#include "mvvm/mvvm/IObservableValue.h"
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
        const void* type = nullptr;
        const void* value = Find(id, type);
        if (!value) return missing;
        if (type != TypeOf<TItem>()) throw Engine::InvalidCastException();
        return *static_cast<const TItem*>(value);
    }

protected:
    // One address per recorded type, to tell the types apart without run-time type information.
    template <class TItem>
    static const void* TypeOf() {
        static const char tag = 0;
        return &tag;
    }

    // The latest value recorded under the id and its type (from TypeOf), or null.
    virtual const void* Find(std::string_view id, const void*& type) const = 0;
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
        std::shared_ptr<Target> target;
        if constexpr (requires { typename ObservedType<S>; }) {
            using TItem = ObservedType<S>;
            std::shared_ptr<IObservableValue<TItem>> observable = observableValue;
            auto typed = std::make_shared<ValueTarget<TItem>>(*this, std::move(observable), std::move(id));
            typed->Reread();
            target = std::move(typed);
        } else {
            static_assert(std::derived_from<S, Base::IObservable>, "only observables can be watched");
            target = std::make_shared<SignalTarget>(*this, observableValue, std::move(id));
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
            // The record under its id goes with it, whichever target wrote it last.
            if (!(*it)->id.empty())
                for (const auto& other : targets)
                    if (other->id == (*it)->id) other->stamp = 0;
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

    const void* Find(std::string_view id, const void*& type) const override {
        const Target* latest = nullptr;
        for (const auto& target : targets)
            if (target->stamp != 0 && target->id == id && (!latest || target->stamp > latest->stamp))
                latest = target.get();
        if (!latest) return nullptr;
        type = latest->RecordType();
        return latest->RecordValue();
    }

private:
    // One added observable: listens while on and switches a switchable observable with itself.
    // Targets are shared so that a handler holds its target's life weakly in the same allocation: a
    // dispatch that took its snapshot of a handler list before the target went skips the handler.
    struct Target : std::enable_shared_from_this<Target> {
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
        // The value this target recorded under its id, and its type.
        virtual const void* RecordValue() const { return nullptr; }
        virtual const void* RecordType() const { return nullptr; }

        MultiWatcher& owner;
        const void* identity;
        std::shared_ptr<Base::ISwitchable> switchable;
        std::string id;
        // When this target last recorded a value under its id (the owner's count of records); 0 for
        // none. The latest record under an id is the one the converter reads.
        std::uint64_t stamp = 0;
        Engine::EventHandle handle = 0;
        bool listening = false;

        // A handler calling the method while this target lives.
        template <class Self, class... Args>
        Engine::Delegate<Args...> Bind(void (Self::*method)(Args...)) {
            return Engine::Delegate<Args...>(
                [life = this->weak_from_this(), self = static_cast<Self*>(this), method](Args... args) {
                    if (!life.expired()) (self->*method)(std::forward<Args>(args)...);
                });
        }
    };

    template <class TItem>
    struct ValueTarget final : Target {
        ValueTarget(MultiWatcher& owner, std::shared_ptr<IObservableValue<TItem>> observable, std::string id)
            : Target(owner, dynamic_cast<const void*>(observable.get()),
                     std::dynamic_pointer_cast<Base::ISwitchable>(observable), std::move(id)),
              observable(std::move(observable)) {}

        void Listen() override { this->handle = observable->AddUpdateListener(this->Bind(&ValueTarget::OnUpdate)); }
        void StopListening() override { observable->RemoveUpdateListener(this->handle); }
        void Reread() override { Record(observable->Value()); }
        void OnUpdate(const TItem& newValue) {
            Record(newValue);
            this->owner.Convert();
        }
        const void* RecordValue() const override { return &*recorded; }
        const void* RecordType() const override { return IMultiWatcherState::TypeOf<TItem>(); }

        // Kept in the target itself, so an update writes where the dispatch already is.
        void Record(const TItem& newValue) {
            if (this->id.empty()) return;
            recorded = newValue;
            this->stamp = ++this->owner.records;
        }

        std::shared_ptr<IObservableValue<TItem>> observable;
        std::optional<TItem> recorded;
    };

    struct SignalTarget final : Target {
        SignalTarget(MultiWatcher& owner, std::shared_ptr<Base::IObservable> observable, std::string id)
            : Target(owner, dynamic_cast<const void*>(observable.get()),
                     std::dynamic_pointer_cast<Base::ISwitchable>(observable), std::move(id)),
              observable(std::move(observable)) {}

        void Listen() override { this->handle = observable->AddUpdateListener(this->Bind(&SignalTarget::OnUpdate)); }
        void StopListening() override { observable->RemoveUpdateListener(this->handle); }
        void OnUpdate() { this->owner.Convert(); }

        std::shared_ptr<Base::IObservable> observable;
    };

    void RequireOpen() const {
        if (isClosed) throw MultiWatcherException("Watcher closed. Cannot add or remove items.");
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
    std::uint64_t records = 0;
    std::vector<std::shared_ptr<Target>> targets;
    Converter converter;
    const bool compareValuesBeforeUpdate;
};

} // namespace ZEV::MVVM
