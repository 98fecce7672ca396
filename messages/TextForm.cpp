#include "messages/TextForm.h"

#include "messages/FieldPlan.h"

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <memory>
#include <stdexcept>

namespace Tarsk::Messages {

std::string ToJson(const google::protobuf::Message& message) {
    const auto& plan = Detail::FieldPlan::For(*message.GetDescriptor());
    const google::protobuf::Message* shown = &message;
    std::unique_ptr<google::protobuf::Message> canonical;
    // The printer shows negative zero as "-0" although it is the default and left out everywhere else.
    if (!Detail::IsCanonical(message, plan)) {
        canonical = Detail::CanonicalCopy(message, plan);
        shown = canonical.get();
    }
    std::string json;
    const auto status = google::protobuf::util::MessageToJsonString(*shown, &json);
    if (!status.ok()) throw std::runtime_error("ToJson: " + status.ToString());
    return json;
}

} // namespace Tarsk::Messages
