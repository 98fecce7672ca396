/*
 * Turns each kind of collection misuse into an engine exception with a fixed text:
 * InvalidOperationException for a walk over a changed collection, ArgumentOutOfRangeException for
 * a bad index or a negative number, and ArgumentException for ranges that do not fit, short target
 * arrays and values of the wrong type. Each function throws unconditionally, so the caller makes
 * the check and nothing after the call runs.
 */
#include "core/base/CollectionErrors.h"

#include "engine/base/Exceptions.h"

namespace ZEV::Base {

void CollectionErrors::ThrowModified() {
    throw Engine::InvalidOperationException("Collection was modified; enumeration operation may not execute.");
}

void CollectionErrors::ThrowIndex(const std::string& parameter) {
    throw Engine::ArgumentOutOfRangeException(
        "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter '" +
        parameter + "')");
}

void CollectionErrors::ThrowRange(const std::string& parameter) {
    throw Engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter '" + parameter + "')");
}

void CollectionErrors::ThrowInvalidRange() {
    throw Engine::ArgumentException(
        "Offset and length were out of bounds for the array or count is greater than the number of elements "
        "from index to the end of the source collection.");
}

void CollectionErrors::ThrowArrayTooSmall() {
    throw Engine::ArgumentException("Destination array was not long enough. Check the destination index, length, "
                                    "and the array's lower bounds.");
}

// Both types arrive as ready-made names, so this works for any element type; the parameter is
// always reported as 'value'.
void CollectionErrors::ThrowWrongValueType(const std::string& valueType, const std::string& elementType) {
    throw Engine::ArgumentException("The value of type \"" + valueType + "\" is not of type \"" + elementType +
                                    "\" and cannot be used in this generic collection. (Parameter 'value')");
}

} // namespace ZEV::Base
