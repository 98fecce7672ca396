#pragma once
// The failures the collections of the base library raise, with the texts callers see.
#include <string>

namespace ZEV::Base {

class CollectionErrors {
public:
    CollectionErrors() = delete;

    // A collection changed while it was being walked.
    [[noreturn]] static void ThrowModified();
    // An index outside [0, count) (or [0, count] where inserting); names the parameter.
    [[noreturn]] static void ThrowIndex(const std::string& parameter = "index");
    // A negative count, a range past the end, a too-small target array.
    [[noreturn]] static void ThrowRange(const std::string& parameter);
    [[noreturn]] static void ThrowInvalidRange();
    [[noreturn]] static void ThrowArrayTooSmall();
    // A value of another type given through an untyped operation.
    [[noreturn]] static void ThrowWrongValueType(const std::string& valueType, const std::string& elementType);
};

} // namespace ZEV::Base
