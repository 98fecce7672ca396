#include "game/content/WireEnums.h"

#include "messages/EnumNames.h"

namespace Tarsk::Utils {

std::optional<std::int64_t> WireEnumNumber(const google::protobuf::EnumDescriptor& type,
                                           std::string_view name, bool ignoreCase) {
    const auto number = Tarsk::Messages::EnumNumber(type, name, ignoreCase);
    return number ? std::optional<std::int64_t>(*number) : std::nullopt;
}

} // namespace Tarsk::Utils
