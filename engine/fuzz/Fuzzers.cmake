# libFuzzer targets on the engine's readers of outside input (cmake/Fuzz.cmake builds and runs them).
include(${PROJECT_SOURCE_DIR}/cmake/Fuzz.cmake)

set(dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
set(json engine/base/JsonReader.cpp)
# The object model and what it stands on, for readers of engine objects and fields.
file(GLOB KTVR_FUZZ_ENGINE_CORE CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
  ${CMAKE_CURRENT_SOURCE_DIR}/base/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/scene/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/app/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tasks/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/time/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/math/*.cpp)
set(KTVR_FUZZ_ENGINE_CORE ${KTVR_FUZZ_ENGINE_CORE} PARENT_SCOPE)
set(KTVR_FUZZ_ENGINE_LINK -lcurl PARENT_SCOPE)

# The picture and sound headers: KTVR_FUZZ_READER picks the reader.
# The header readers allocate next to nothing, but they run some 400,000 inputs a second, so the
# sanitizer's quarantine of freed blocks (256 MB) and the fuzzer's own tables fill the process's memory
# past 512 MB within a run: the limit is the one the other readers have.
foreach(pair "Png;1" "Jpeg;2" "Wav;3")
  list(GET pair 0 kind)
  list(GET pair 1 reader)
  string(TOLOWER ${kind} seeds)
  ktvr_fuzz_target(NAME EngineFuzz.${kind}Header FUZZER ${dir}/HeaderFuzzer.cpp DEFINES KTVR_FUZZ_READER=${reader}
    SOURCES engine/render/ImageHeader.cpp engine/audio/WavHeader.cpp
    SEEDS ${dir}/seeds/${seeds} TIME 3 TIMEOUT 2 RSS_MB 1024)
endforeach()

ktvr_fuzz_target(NAME EngineFuzz.Json FUZZER ${dir}/JsonFuzzer.cpp SOURCES ${json} core/base/Json.cpp
  SEEDS ${dir}/seeds/json TIME 6 TIMEOUT 2 RSS_MB 1024 MAX_LEN 16384)
ktvr_fuzz_target(NAME EngineFuzz.Prefs FUZZER ${dir}/PrefsFuzzer.cpp
  SOURCES engine/app/Prefs.cpp engine/app/Resources.cpp engine/base/Debug.cpp engine/base/Text.cpp ${json}
  SEEDS ${dir}/seeds/prefs TIME 5 TIMEOUT 2 RSS_MB 1024 MAX_LEN 8192)
ktvr_fuzz_target(NAME EngineFuzz.Fields FUZZER ${dir}/FieldsFuzzer.cpp
  SOURCES ${KTVR_FUZZ_ENGINE_CORE} LINK -lcurl
  SEEDS ${dir}/seeds/fields TIME 6 TIMEOUT 2 RSS_MB 1024 MAX_LEN 8192)
