#pragma once
#include <memory>
#include <utility>

#include "core/base/BaseSwitchable.h"
#include "core/base/ISetupable.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ListWatcher.h"
#include "mvvm/mvvm/ListenerLife.h"

namespace ZEV::MVVM {

// What the watchers of an observable collection of observable items share: they follow the source
// and, through an inner list watcher over the collection's items, every item in it. An item's update
// makes the derived watcher convert again and announce; a new collection from the source sets the
// inner watcher up again, which (being on) announces and so makes this watcher convert and announce.
// A derived watcher converts (Recompute) and says which items to watch (ItemsOf); its constructor
// calls Start.
template <class TCollection, class TItem, class TItems, class T>
class ObservableCollectionWatcher : public Base::BaseSwitchable,
                                    public BaseObservableValue<T>,
                                    public virtual Base::ISetupable<std::shared_ptr<IObservableValue<TCollection>>> {
public:
    using Source = std::shared_ptr<IObservableValue<TCollection>>;

    ~ObservableCollectionWatcher() override { StopListening(); }

    const T& Value() const override { return value; }

    // Moves to the new source with a new inner watcher, converts and, when on and the source is
    // present, announces once. Without a source the inner watcher and the value stay as they were.
    void Setup(Source newSource) override {
        const bool wasOn = this->IsOn();
        this->Off();
        source = std::move(newSource);
        Start();
        if (wasOn) this->On();
        if (this->IsOn() && source) this->update.Invoke(value);
    }

protected:
    using Inner = ListWatcher<TItem, bool, TItems>;

    ObservableCollectionWatcher(Source source, bool recomputeAtSwitchOn)
        : source(std::move(source)), recomputeAtSwitchOn(recomputeAtSwitchOn) {}

    // Converts the source's collection (called only with a source).
    virtual void Recompute() = 0;
    // The items of the source's current collection, as a live view that keeps the source alive.
    virtual std::shared_ptr<const TItems> ItemsOf(const Source& collection) const = 0;

    void Start() {
        if (!source) return;
        inner = std::make_shared<Inner>(ItemsOf(source), nullptr);
        inner->AddUpdateListener(life.Bind(this, &ObservableCollectionWatcher::OnInnerUpdate));
        Recompute();
    }

    void OnSwitchOn() override {
        if (!source) return;
        sourceHandle = source->AddUpdateListener(life.Bind(this, &ObservableCollectionWatcher::OnSourceUpdate));
        inner->On();
        if (recomputeAtSwitchOn) Recompute();
    }
    void OnSwitchOff() override {
        StopListening();
        if (inner) inner->Off();
    }

    Source source;
    T value{};

private:
    void OnSourceUpdate(const TCollection&) {
        // Held here: a listener of this watcher may set up another source meanwhile.
        const std::shared_ptr<Inner> current = inner;
        current->Setup(ItemsOf(source));
    }
    void OnInnerUpdate(const bool&) {
        Recompute();
        this->update.Invoke(value);
    }
    void StopListening() {
        if (!sourceHandle) return;
        source->RemoveUpdateListener(sourceHandle);
        sourceHandle = 0;
    }

    const bool recomputeAtSwitchOn;
    std::shared_ptr<Inner> inner;
    Engine::EventHandle sourceHandle = 0;
    ListenerLife life;
};

} // namespace ZEV::MVVM
