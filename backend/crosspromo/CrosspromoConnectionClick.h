#pragma once
// Reports a tap to the cross-promotion server ("click"); the reply is not read.
#include "backend/crosspromo/CrosspromoConnection.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

namespace ZevCommon::Crosspromo::Connection {

class CrosspromoConnectionClick : public CrosspromoConnection {
public:
    using CrosspromoConnection::CrosspromoConnection;

    void Click(Engine::Ref<Engine::Behaviour> host);

private:
    static Engine::Task<> Run(std::shared_ptr<CrosspromoConnectionClick> self, Engine::CancellationToken token);
};

} // namespace ZevCommon::Crosspromo::Connection
