/*
 * Load outcomes: LockitManager retries on LanguageNoExist and throws on Error.
 */
#pragma once

namespace ZEV::LockitManager {

enum class LockitDataStatus { Success = 0, LanguageNoExist = 1, Error = 2 };

} // namespace ZEV::LockitManager
