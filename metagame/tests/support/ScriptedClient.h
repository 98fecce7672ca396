/*
 * Keeps a backend connection in memory: outgoing frames are decoded into `sent`, and incoming ones
 * wait in `queued` until they are polled. The request number ties the two together, as AnswerNext
 * queues a reply under the number of the request it matched, while notifications and notices carry
 * 0. Start and Dispose only set flags, and `state` changes only when a test assigns it, so none of
 * them affects which frames are recorded or handed out.
 */
#pragma once
// A backend client whose state the test sets: records every frame sent (code, request number and the
// decoded message) and hands out the frames the test queued, oldest first.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/client/Client.h"
#include "messages/MessageCodes.h"
#include "messages/Wire.h"
#include "metagame/connection/MessageCodeMap.h"

namespace Tarsk::Testing {

class ScriptedClient : public VessikClient::Client {
public:
    struct Sent {
        int code = 0;
        int requestNo = 0;
        std::shared_ptr<google::protobuf::Message> message;
        // Set by AnswerNext, so that a second reply goes to the next request of the type and not
        // to the same one.
        bool answered = false;
    };

    State state = State::CONNECTED;
    bool started = false;
    bool disposed = false;
    int outputBufferSize = 0;
    int polls = 0;
    std::vector<Sent> sent;
    std::deque<VessikClient::Frame> queued;

    void Start() override { started = true; }
    State GetState() override { return state; }
    void SendRequest(std::int32_t code, std::int32_t requestNo, VessikClient::Bytes payload) override {
        VessikClient::Frame frame(code, 0, requestNo, std::move(payload));
        // Decoded at once, so tests compare messages and not bytes. AnswerNext and SentOf
        // dereference the result, so the code has to be one that the map can decode.
        std::shared_ptr<google::protobuf::Message> message(Connection::MessageCodeMap().Decode(frame).release());
        sent.push_back({code, requestNo, std::move(message)});
    }
    void SendNotification(std::int32_t code, VessikClient::Bytes payload) override { SendRequest(code, 0, std::move(payload)); }
    std::optional<VessikClient::Frame> PollNextFrame() override {
        // Counted before the check for an empty queue, so polls that find nothing count too.
        ++polls;
        if (queued.empty()) return std::nullopt;
        // Moved out before pop_front, which destroys the element.
        VessikClient::Frame frame = std::move(queued.front());
        queued.pop_front();
        return frame;
    }
    void Dispose() override { disposed = true; }

    void Queue(const google::protobuf::Message& message, int requestNo) {
        std::string bytes = Messages::ToBytes(message);
        // The code is looked up from the message's type and dereferenced unchecked, so the type
        // must have one.
        QueueRaw(*Messages::MessageCodes::CodeOf(message), requestNo, VessikClient::Bytes(bytes.begin(), bytes.end()));
    }
    void QueueRaw(int code, int requestNo, VessikClient::Bytes payload) {
        queued.emplace_back(code, 0, requestNo, std::move(payload));
    }
    // Queues the reply to the oldest unanswered request of type TRequest; false when there is none.
    template <class TRequest> bool AnswerNext(const google::protobuf::Message& reply) {
        // `sent` is in sending order, so the first match is the oldest. With two login requests
        // numbered 1 and 2, the first call answers 1, the second answers 2 and a third returns
        // false.
        for (auto& frame : sent) {
            if (frame.answered || frame.message->GetDescriptor() != TRequest::descriptor()) continue;
            frame.answered = true;
            Queue(reply, frame.requestNo);
            return true;
        }
        return false;
    }
    void PushNotice(const google::protobuf::Message& message) { Queue(message, 0); }

    // Includes requests already answered. The pointers are borrowed from `sent` and must not
    // outlive its entries; the descriptor check is what makes the static_cast valid.
    template <class T> std::vector<const T*> SentOf() const {
        std::vector<const T*> out;
        for (const auto& frame : sent)
            if (frame.message->GetDescriptor() == T::descriptor()) out.push_back(static_cast<const T*>(frame.message.get()));
        return out;
    }
};

} // namespace Tarsk::Testing
