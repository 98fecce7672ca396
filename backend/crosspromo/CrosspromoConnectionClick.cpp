#include "backend/crosspromo/CrosspromoConnectionClick.h"

#include <exception>

namespace ZevCommon::Crosspromo::Connection {

void CrosspromoConnectionClick::Click(Engine::Ref<Engine::Behaviour> host) {
    (void)host; // the report needs nothing of its host; the controller cancels it when destroyed
    running_ = true;
    Run(std::static_pointer_cast<CrosspromoConnectionClick>(shared_from_this()), token()).Forget();
}

Engine::Task<> CrosspromoConnectionClick::Run(std::shared_ptr<CrosspromoConnectionClick> self,
                                              Engine::CancellationToken token) {
    struct RunningReset {
        std::shared_ptr<CrosspromoConnectionClick> connection;
        ~RunningReset() { connection->running_ = false; }
    } reset{self};
    auto request = self->CreateCrosspromoRequest("click");
    try {
        auto operation = request->SendWebRequest();
        auto task = operation->ToTask(token);
        co_await task;
    } catch (const std::exception&) {
        // The click is reported best effort; the reply is not read.
    }
}

} // namespace ZevCommon::Crosspromo::Connection
