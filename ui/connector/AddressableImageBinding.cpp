/*
 * Sets an image's sprite from a source that loads asynchronously. Each bind takes a number from a
 * shared record, and a finished load is applied only if that number is still the latest and the
 * binding is alive and on.
 */
#include "ui/connector/AddressableImageBinding.h"

#include <utility>

namespace ZEV::LibraryConnector {

AddressableImageBinding::AddressableImageBinding(
    Engine::Ref<Engine::Image> target, std::shared_ptr<MVVM::IObservableValue<std::shared_ptr<ISpriteSource>>> source)
    : AsyncBinding(std::move(target), std::move(source)) {}

AddressableImageBinding::AddressableImageBinding(Engine::Ref<Engine::Image> target, std::shared_ptr<ISpriteSource> value)
    : AsyncBinding(std::move(target), std::move(value)) {}

// Pending loads share ownership of the record, so they can still read this null after the binding
// is gone.
AddressableImageBinding::~AddressableImageBinding() { loads->binding = nullptr; }

Engine::Task<> AddressableImageBinding::DoBindAsync(const std::shared_ptr<ISpriteSource>& value) {
    // Every bound value, empty ones included, supersedes the loads started before it.
    const std::uint64_t bind = ++loads->latest;
    return Bind(loads, bind, AsyncBinding::DoBindAsync(value), Target(), value);
}

// Works from its own parameters and not from members, since the binding may be destroyed while it
// is suspended.
Engine::Task<> AddressableImageBinding::Bind(std::shared_ptr<const Loads> loads, std::uint64_t bind,
                                             Engine::Task<> baseStep, Engine::Ref<Engine::Image> image,
                                             std::shared_ptr<ISpriteSource> value) {
    co_await baseStep;
    if (!value || value->IsEmpty()) co_return;
    Engine::Ref<Engine::Sprite> sprite = co_await value->LoadSpriteAsync();
    // If bind 2 starts while bind 1 is loading, latest is 2 and the sprite of bind 1 is dropped.
    // The null check has to come before IsOn.
    if (!loads->binding || !loads->binding->IsOn() || loads->latest != bind) co_return;
    image->SetSprite(sprite);
}

} // namespace ZEV::LibraryConnector
