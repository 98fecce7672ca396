#pragma once
// The registration entries both simulator bases keep: the request and reply types of an entry and
// its function, with the acceptance rules and the typed registration helpers.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "engine/base/Exceptions.h"

namespace Tarsk::Systems::Detail {

struct SimulatorData {
    using Simulate = std::function<std::unique_ptr<google::protobuf::Message>(const google::protobuf::Message&)>;
    using Modify = std::function<bool(const google::protobuf::Message*, google::protobuf::Message&)>;

    SimulatorData(const google::protobuf::Descriptor* requestType, const google::protobuf::Descriptor* responseType,
                  Simulate simulate)
        : requestType(requestType), responseType(responseType), simulate(std::move(simulate)) {}
    SimulatorData(const google::protobuf::Descriptor* requestType, const google::protobuf::Descriptor* responseType,
                  Modify modify)
        : requestType(requestType), responseType(responseType), modify(std::move(modify)) {}

    // None: any request (modification entries only).
    const google::protobuf::Descriptor* requestType = nullptr;
    const google::protobuf::Descriptor* responseType = nullptr;
    Simulate simulate;
    Modify modify;

    bool AcceptSimulate(const google::protobuf::Message& request, const google::protobuf::Descriptor* replyType) const {
        return request.GetDescriptor() == requestType && replyType == responseType;
    }
    bool AcceptModify(const google::protobuf::Message* request, const google::protobuf::Message& response) const {
        if (response.GetDescriptor() != responseType) return false;
        return requestType == nullptr || (request && request->GetDescriptor() == requestType);
    }
};

// The entries and their registration, shared by ServerSimulator and BaseServerSimulator.
class SimulatorEntries {
public:
    std::vector<SimulatorData> simulateResponse;
    std::vector<SimulatorData> modifyResponse;

    // simulate: const TReq& -> std::unique_ptr<TResp> (null: no answer).
    template <class TReq, class TResp, class F> void RegisterSimulate(F simulate) {
        simulateResponse.emplace_back(
            TReq::descriptor(), TResp::descriptor(),
            SimulatorData::Simulate([fn = std::move(simulate)](const google::protobuf::Message& request)
                                        -> std::unique_ptr<google::protobuf::Message> {
                return fn(static_cast<const TReq&>(request));
            }));
    }

    // modify: (const Message* request, TResp& response), returning nothing or bool.
    template <class TResp, class F> void RegisterModify(F modify) {
        modifyResponse.emplace_back(
            nullptr, TResp::descriptor(),
            SimulatorData::Modify([fn = std::move(modify)](const google::protobuf::Message* request,
                                                           google::protobuf::Message& response) -> bool {
                using Result = std::invoke_result_t<F&, const google::protobuf::Message*, TResp&>;
                if constexpr (std::is_void_v<Result>) {
                    fn(request, static_cast<TResp&>(response));
                    return true;
                } else {
                    return static_cast<bool>(fn(request, static_cast<TResp&>(response)));
                }
            }));
    }

    // modify: (const TReq* request, TResp& response); the request type is not recorded, so the reply
    // type must answer TReq alone. A request of another type (or none) reaches it as null.
    template <class TReq, class TResp, class F> void RegisterModifyFor(F modify) {
        RegisterModify<TResp>([fn = std::move(modify)](const google::protobuf::Message* request, TResp& response) {
            const TReq* typed = request && request->GetDescriptor() == TReq::descriptor()
                                    ? static_cast<const TReq*>(request)
                                    : nullptr;
            return fn(typed, response);
        });
    }

    // The first accepting entry answers; a reply of another type is InvalidCastException.
    std::unique_ptr<google::protobuf::Message> Simulate(const google::protobuf::Message& request,
                                                        const google::protobuf::Descriptor* replyType) const {
        for (const auto& entry : simulateResponse) {
            if (!entry.AcceptSimulate(request, replyType)) continue;
            std::unique_ptr<google::protobuf::Message> reply = entry.simulate(request);
            if (reply && reply->GetDescriptor() != replyType) throw Engine::InvalidCastException();
            return reply;
        }
        return nullptr;
    }
};

} // namespace Tarsk::Systems::Detail
