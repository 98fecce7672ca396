# libFuzzer targets on the content reader and JSON patches (cmake/Fuzz.cmake builds and runs them).
include(${PROJECT_SOURCE_DIR}/cmake/Fuzz.cmake)
set(dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
set(content game/content/ContentJson.cpp game/content/ContentModel.cpp game/content/ContentReader.cpp
    game/content/ContentConverters.cpp game/content/WeaponTraitContentModel.cpp
    game/content/ChampionshipsContentModel.cpp game/content/WireEnums.cpp game/content/AssetBundleEntry.cpp
    core/base/Json.cpp)
# The wire enumerations of the content read their names from the messages' descriptors.
find_package(Protobuf REQUIRED)
file(GLOB messages CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/messages/*.cpp)
ktvr_fuzz_target(NAME GameFuzz.Content FUZZER ${dir}/ContentFuzzer.cpp
  SOURCES ${content} ${messages} ${PROJECT_BINARY_DIR}/messages/messages.pb.cc ${KTVR_FUZZ_ENGINE_CORE}
  DEPENDS ${PROJECT_BINARY_DIR}/messages/messages.pb.h
  LINK ${KTVR_FUZZ_ENGINE_LINK} $<TARGET_FILE:protobuf::libprotobuf>
  SEEDS ${dir}/seeds/content TIME 7 TIMEOUT 2 RSS_MB 1024 MAX_LEN 16384)
ktvr_fuzz_target(NAME GameFuzz.JsonPatch FUZZER ${dir}/JsonPatchFuzzer.cpp
  SOURCES game/content/JsonPatch.cpp core/base/Json.cpp engine/base/JsonReader.cpp
  SEEDS ${dir}/seeds/patch TIME 6 TIMEOUT 2 RSS_MB 1024 MAX_LEN 8192)
