/*
 * Turns the name of a wire enumeration value into its number. The Number functions differ only in
 * the descriptor they hand to WireEnumNumber, which does the look-up.
 */
#include "game/content/WireEnums.h"

#include "messages/EnumNames.h"
#include "messages/messages.pb.h"

namespace Tarsk::Utils {

std::optional<std::int64_t> WireEnumNumber(const google::protobuf::EnumDescriptor& type,
                                           std::string_view name, bool ignoreCase) {
    const auto number = Tarsk::Messages::EnumNumber(type, name, ignoreCase);
    // An unknown name stays none instead of becoming 0, which can be a real value's number; a
    // known number is only widened.
    return number ? std::optional<std::int64_t>(*number) : std::nullopt;
}

std::optional<std::int64_t> ContentEnum<::Buff>::Number(std::string_view name, bool ignoreCase) {
    return WireEnumNumber(*google::protobuf::GetEnumDescriptor<::Buff>(), name, ignoreCase);
}

std::optional<std::int64_t> ContentEnum<::Currency>::Number(std::string_view name, bool ignoreCase) {
    return WireEnumNumber(*google::protobuf::GetEnumDescriptor<::Currency>(), name, ignoreCase);
}

std::optional<std::int64_t> ContentEnum<::VanityItemType>::Number(std::string_view name, bool ignoreCase) {
    return WireEnumNumber(*google::protobuf::GetEnumDescriptor<::VanityItemType>(), name, ignoreCase);
}

} // namespace Tarsk::Utils
