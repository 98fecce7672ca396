#pragma once
#include <cstdint>
#include <memory>

#include "engine/ui/Image.h"
#include "mvvm/mvvm/UnityUI/AsyncBinding.h"
#include "ui/connector/ISpriteSource.h"

namespace ZEV::LibraryConnector {

// Loads the bound sprite source and puts the sprite on the image. A null or empty source leaves the
// image's sprite as it is. A load that ends while the binding is off is dropped, and so is one that a
// later bound value has superseded: of overlapping loads only the latest value's sprite is applied,
// whichever load ends first. A failed load leaves the sprite and goes to the report of task failures
// nobody awaited.
class AddressableImageBinding
    : public MVVM::UnityUI::AsyncBinding<Engine::Ref<Engine::Image>, std::shared_ptr<ISpriteSource>> {
public:
    AddressableImageBinding(Engine::Ref<Engine::Image> target,
                            std::shared_ptr<MVVM::IObservableValue<std::shared_ptr<ISpriteSource>>> source);
    AddressableImageBinding(Engine::Ref<Engine::Image> target, std::shared_ptr<ISpriteSource> value);
    ~AddressableImageBinding() override;

protected:
    Engine::Task<> DoBindAsync(const std::shared_ptr<ISpriteSource>& value) override;

private:
    // What a load in flight reads when it ends; shared with the loads, so the binding may go first.
    struct Loads {
        const AddressableImageBinding* binding;
        std::uint64_t latest = 0;
    };

    static Engine::Task<> Bind(std::shared_ptr<const Loads> loads, std::uint64_t bind, Engine::Task<> baseStep,
                               Engine::Ref<Engine::Image> image, std::shared_ptr<ISpriteSource> value);

    std::shared_ptr<Loads> loads = std::make_shared<Loads>(Loads{this});
};

} // namespace ZEV::LibraryConnector
