# libFuzzer targets on the lockit file reader and the expansion of references (cmake/Fuzz.cmake).
include(${PROJECT_SOURCE_DIR}/cmake/Fuzz.cmake)
set(dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
ktvr_fuzz_target(NAME LocalisationFuzz.LockitFile FUZZER ${dir}/LockitFileFuzzer.cpp
  SOURCES localisation/JsonLockits.cpp core/base/Json.cpp ${KTVR_FUZZ_ENGINE_CORE} LINK ${KTVR_FUZZ_ENGINE_LINK}
  SEEDS ${dir}/seeds/file TIME 5 TIMEOUT 2 RSS_MB 1024 MAX_LEN 8192)
# A text of 64 KiB and 1000 replacements of it are the processor's bound: a few seconds at most.
ktvr_fuzz_target(NAME LocalisationFuzz.LockitExpansion FUZZER ${dir}/LockitExpansionFuzzer.cpp
  SOURCES localisation/LockitProcessor.cpp ${KTVR_FUZZ_ENGINE_CORE} LINK ${KTVR_FUZZ_ENGINE_LINK}
  SEEDS ${dir}/seeds/expansion TIME 6 TIMEOUT 10 RSS_MB 1024 MAX_LEN 4096)
