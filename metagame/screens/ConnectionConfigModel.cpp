/*
 * Copies a configuration field by field into a newly created object, so the model can change its
 * values without touching the source.
 */
#include "metagame/screens/ConnectionConfigModel.h"

#include "engine/base/Exceptions.h"
#include "engine/scene/Object.h"

namespace Tarsk::ViewModels {

ConnectionConfigModel::ConnectionConfigModel(const Engine::Ref<Systems::ConnectionConfig>& config) {
    // Checked before anything is created, since the lines below dereference config.
    if (!config) throw Engine::NullReferenceException("ConnectionConfigModel: the configuration is none");
    data = Engine::Object::Create<Systems::ConnectionConfig>();
    // The name goes through its setter, apart from the fields; a field added to ConnectionConfig
    // needs its own line here.
    data->SetName(config->name());
    data->id = config->id;
    data->host = config->host;
    data->port = config->port;
    data->path = config->path;
    data->encrypted = config->encrypted;
    data->httpUrl = config->httpUrl;
    data->assetBundlesUrl = config->assetBundlesUrl;
    data->useProductionPins = config->useProductionPins;
    data->sosHost = config->sosHost;
    data->sosPort = config->sosPort;
    data->overrideAuthId = config->overrideAuthId;
    data->authId = config->authId;
}

} // namespace Tarsk::ViewModels
