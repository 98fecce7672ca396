// libFuzzer target on the canonicalising parse. The first input byte picks the message type by its code,
// the rest is the payload; besides not crashing, the invariants of canonical reading and writing must hold.
#include "messages/Equality.h"
#include "messages/MessageCodes.h"
#include "messages/TextForm.h"
#include "messages/Wire.h"

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

using google::protobuf::Message;

void Require(bool condition) {
    if (!condition) std::abort();
}

// A message that the layer delivers can always be written, and what is written reads back the same.
void RequireRoundTrip(const Message& message) {
    using namespace Tarsk::Messages;
    const std::string bytes = ToBytes(message);
    Require(CalculateSize(message) == bytes.size());
    std::unique_ptr<Message> again(message.New());
    Require(ParseFrom(*again, bytes));
    Require(ToBytes(*again) == bytes);
    Require(Equals(message, message));
    if (Equals(message, *again)) Require(Hash(message) == Hash(*again));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Fuzzed strings are mostly invalid UTF-8, and the runtime logs every one it rejects.
    google::protobuf::SetLogHandler(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tarsk::Messages;
    if (size == 0) return 0;
    auto message = MessageCodes::NewMessage(data[0] % MessageCodes::Count);
    if (message == nullptr) return 0;
    const std::string_view payload(reinterpret_cast<const char*>(data + 1), size - 1);

    const bool parsed = ParseFrom(*message, payload);
    if (parsed) {
        RequireRoundTrip(*message);
        Require(!ToJson(*message).empty());
    } else {
        Require(CalculateSize(*message) == 0);
    }

    // Merging into an empty message reads what a parse reads; merging again into the now filled message
    // must leave it whole, whether or not the payload breaks off.
    std::unique_ptr<Message> merged(message->New());
    Require(MergeFrom(*merged, payload) == parsed);
    if (parsed) Require(Equals(*merged, *message) || ToBytes(*merged) == ToBytes(*message));
    Require(MergeFrom(*merged, payload) == parsed);
    RequireRoundTrip(*merged);
    return 0;
}
