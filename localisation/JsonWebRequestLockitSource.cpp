/*
 * Reads downloaded lockit text through JsonLockits::Parse, the same parser packed files use.
 */
#include "localisation/JsonWebRequestLockitSource.h"

#include "localisation/JsonLockits.h"

namespace ZEV::LockitManager {

LockitMap JsonWebRequestLockitSource::ParseLockits(const std::string& text) { return JsonLockits::Parse(text); }

} // namespace ZEV::LockitManager
