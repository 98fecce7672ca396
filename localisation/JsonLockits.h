#pragma once
// The lockit file format: one JSON object whose members are text id and text. A text is taken as
// written; a number, true or false in its text form ("5", "2.5", "True"), an array or object in its
// JSON text.
#include <string>

#include "localisation/LockitData.h"

namespace ZEV::LockitManager {

class JsonLockits {
public:
    // Throws FormatException for text that is not JSON, a top level that is not an object and a
    // member that is null.
    static LockitMap Parse(const std::string& text);
};

} // namespace ZEV::LockitManager
