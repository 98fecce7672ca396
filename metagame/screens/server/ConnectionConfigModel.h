#pragma once
// The editable form of one backend configuration: one observable per field of the record it edits
// (Data, the settings' own record). Update reads a record into the observables; Synchronize writes
// the observables back into Data. A plain class, not a view model: the observables announce whether
// or not anyone shows them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/context/ConnectionConfig.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

class ConnectionConfigModel {
public:
    template <class T> using Value = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;

    // NullReferenceException for none.
    explicit ConnectionConfigModel(Engine::Ref<Systems::ConnectionConfig> data);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& Id() const { return idView; }
    const Value<std::string>& Host() const { return host; }
    // Wider than the record's 16 bits, so an edit out of range can be held; Synchronize narrows it.
    const Value<int>& Port() const { return port; }
    const Value<std::string>& Path() const { return path; }
    const Value<bool>& Encrypted() const { return encrypted; }
    const Value<std::string>& HttpUrl() const { return httpUrl; }
    const Value<std::string>& AssetBundlesUrl() const { return assetBundlesUrl; }
    const Value<bool>& UseProductionPins() const { return useProductionPins; }
    const Value<std::string>& SosHost() const { return sosHost; }
    const Value<int>& SosPort() const { return sosPort; }
    const Value<std::string>& AuthId() const { return authId; }
    const Value<bool>& OverrideAuthId() const { return overrideAuthId; }

    const Engine::Ref<Systems::ConnectionConfig>& Data() const { return data; }
    void SetData(Engine::Ref<Systems::ConnectionConfig> value) { data = std::move(value); }

    // Data becomes the record and every observable its field (watchers hear only the fields that
    // changed). NullReferenceException for none, changing nothing.
    void Update(Engine::Ref<Systems::ConnectionConfig> record);
    // Every observable into Data; the port as its value modulo 65536. NullReferenceException when
    // Data is gone.
    void Synchronize();

private:
    Value<std::string> id = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> idView = id;
    Value<std::string> host = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Value<int> port = std::make_shared<ZEV::MVVM::ModifiableValue<int>>();
    Value<std::string> path = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Value<bool> encrypted = std::make_shared<ZEV::MVVM::ModifiableValue<bool>>();
    Value<std::string> httpUrl = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Value<std::string> assetBundlesUrl = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Value<bool> useProductionPins = std::make_shared<ZEV::MVVM::ModifiableValue<bool>>();
    Value<std::string> sosHost = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Value<int> sosPort = std::make_shared<ZEV::MVVM::ModifiableValue<int>>();
    Value<std::string> authId = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Value<bool> overrideAuthId = std::make_shared<ZEV::MVVM::ModifiableValue<bool>>();
    Engine::Ref<Systems::ConnectionConfig> data;
};

} // namespace Tarsk::ViewModels
