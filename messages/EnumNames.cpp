/*
 * Translates between the enum value names of a protobuf schema and the form used in code. Both
 * directions build the code form with NameInCode, so a name from EnumName is found again by
 * EnumNumber.
 */
#include "messages/EnumNames.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>

namespace Tarsk::Messages {

namespace {

// Handles ASCII letters only, so the result does not depend on the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

} // namespace

// Underscores are dropped and start a new piece: "ITEM_2D" becomes "Item2d", because the digit
// counts as the first character of its piece and the D after it is lowered.
std::string NameInCode(std::string_view schemaName) {
    std::string name;
    bool startOfPiece = true;
    for (char c : schemaName) {
        if (c == '_') {
            startOfPiece = true;
            continue;
        }
        name += startOfPiece ? Upper(c) : Lower(c);
        startOfPiece = false;
    }
    return name;
}

std::string EnumName(const google::protobuf::EnumDescriptor& type, int number) {
    const auto* value = type.FindValueByNumber(number);
    // A number the schema does not know is returned as its digits, which EnumNumber does not read
    // back.
    return value != nullptr ? NameInCode(value->name()) : std::to_string(number);
}

std::optional<int> EnumNumber(const google::protobuf::EnumDescriptor& type, std::string_view name,
                              bool ignoreCase) {
    // Values are tried in schema order, so the first match wins if two names have the same form in
    // code.
    for (int i = 0; i < type.value_count(); ++i) {
        const auto* value = type.value(i);
        const auto inCode = NameInCode(value->name());
        if (ignoreCase ? SameIgnoringCase(inCode, name) : inCode == name) return value->number();
    }
    return std::nullopt;
}

} // namespace Tarsk::Messages
