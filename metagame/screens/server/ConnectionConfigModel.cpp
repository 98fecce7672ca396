/*
 * Copies a configuration record field by field into observables and back. Update keeps the record
 * it was given, and Synchronize later writes into that same record, so edits stay in the
 * observables until Synchronize runs.
 */
#include "metagame/screens/server/ConnectionConfigModel.h"

#include <utility>

#include "engine/base/Exceptions.h"

namespace Tarsk::ViewModels {

ConnectionConfigModel::ConnectionConfigModel(Engine::Ref<Systems::ConnectionConfig> data) { Update(std::move(data)); }

void ConnectionConfigModel::Update(Engine::Ref<Systems::ConnectionConfig> record) {
    if (!record) throw Engine::NullReferenceException("ConnectionConfigModel.Update: the configuration is none");
    // Data is replaced before the first Setup, so a watcher running during the copy already sees
    // the new record through Data(), while fields further down still hold their old values.
    data = std::move(record);
    const Systems::ConnectionConfig& from = *data;
    id->Setup(from.id);
    host->Setup(from.host);
    port->Setup(from.port);
    path->Setup(from.path);
    encrypted->Setup(from.encrypted);
    httpUrl->Setup(from.httpUrl);
    assetBundlesUrl->Setup(from.assetBundlesUrl);
    useProductionPins->Setup(from.useProductionPins);
    sosHost->Setup(from.sosHost);
    sosPort->Setup(from.sosPort);
    authId->Setup(from.authId);
    overrideAuthId->Setup(from.overrideAuthId);
}

// A port edited to 70000 is written as 70000 - 65536 = 4464, and -1 as 65535; the observable
// itself keeps the edited number.
void ConnectionConfigModel::Synchronize() {
    if (!data) throw Engine::NullReferenceException("ConnectionConfigModel.Synchronize: the configuration is gone");
    Systems::ConnectionConfig& to = *data;
    to.id = id->Value();
    to.host = host->Value();
    // Conversion to an unsigned type is modulo 2^16.
    to.port = static_cast<std::uint16_t>(port->Value());
    to.path = path->Value();
    to.encrypted = encrypted->Value();
    to.httpUrl = httpUrl->Value();
    to.assetBundlesUrl = assetBundlesUrl->Value();
    to.useProductionPins = useProductionPins->Value();
    to.sosHost = sosHost->Value();
    to.sosPort = sosPort->Value();
    to.authId = authId->Value();
    to.overrideAuthId = overrideAuthId->Value();
}

} // namespace Tarsk::ViewModels
