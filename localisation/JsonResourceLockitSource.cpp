/*
 * Reads packed lockit text through JsonLockits::Parse, whose FormatException passes to the caller.
 */
#include "localisation/JsonResourceLockitSource.h"

#include "localisation/JsonLockits.h"

namespace ZEV::LockitManager {

LockitMap JsonResourceLockitSource::ParseLockits(const std::string& text) { return JsonLockits::Parse(text); }

} // namespace ZEV::LockitManager
