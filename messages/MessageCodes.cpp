/*
 * Maps message types to their protocol codes and back, through one table built from the file's
 * descriptor on first use. Lookups by name read the map, while creation by code clones a prototype
 * from the array; reserved codes are left out of both.
 */
#include "messages/MessageCodes.h"

#include "messages/MessagesReflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace Tarsk::Messages {

namespace {

constexpr std::array<int, 4> ReservedCodes{6, 7, 70, 71};

struct Table {
    // The keys are views into names owned by the generated descriptors, which outlive the table.
    std::unordered_map<std::string_view, int> codeByName;
    std::array<const google::protobuf::Message*, MessageCodes::Count> prototypes{};

    Table() {
        const auto* file = MessagesReflection::Descriptor();
        auto* factory = google::protobuf::MessageFactory::generated_factory();
        // The smaller count keeps the loop inside both the file's types and the prototype array.
        const int count = std::min(file->message_type_count(), MessageCodes::Count);
        for (int code = 0; code < count; ++code) {
            // Skipping leaves a null prototype and does not shift later codes: position 8 stays
            // code 8.
            if (MessageCodes::IsReserved(code)) continue;
            const auto* type = file->message_type(code);
            codeByName.emplace(type->full_name(), code);
            prototypes[code] = factory->GetPrototype(type);
        }
    }
};

// A function-local static is built once even when several threads arrive together, and is only
// read afterwards.
const Table& TheTable() {
    static const Table table;
    return table;
}

} // namespace

bool MessageCodes::IsReserved(int code) {
    return std::find(ReservedCodes.begin(), ReservedCodes.end(), code) != ReservedCodes.end();
}

std::optional<int> MessageCodes::CodeOf(std::string_view fullName) {
    const auto& table = TheTable();
    auto found = table.codeByName.find(fullName);
    if (found == table.codeByName.end()) return std::nullopt;
    return found->second;
}

std::optional<int> MessageCodes::CodeOf(const google::protobuf::Message& message) {
    const auto* type = message.GetDescriptor();
    // Rejects nested types and messages whose descriptor comes from another file or pool, even if
    // the full name matches.
    if (type->file() != MessagesReflection::Descriptor() || type->containing_type() != nullptr)
        return std::nullopt;
    return CodeOf(type->full_name());
}

std::unique_ptr<google::protobuf::Message> MessageCodes::NewMessage(int code) {
    // The range check must come before the array is indexed.
    if (code < 0 || code >= Count) return nullptr;
    const auto* prototype = TheTable().prototypes[code];
    if (prototype == nullptr) return nullptr;
    return std::unique_ptr<google::protobuf::Message>(prototype->New());
}

} // namespace Tarsk::Messages
