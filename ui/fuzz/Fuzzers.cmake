# libFuzzer targets on the kerning token and XML readers (cmake/Fuzz.cmake builds and runs them).
include(${PROJECT_SOURCE_DIR}/cmake/Fuzz.cmake)
set(dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
set(kerning ui/text/KerningTable.cpp ui/text/KerningPairValue.cpp ui/text/Reader.cpp)
# maxPairs stores and the maps that hold them bound a table: well under a second and 1 GB.
ktvr_fuzz_target(NAME UiFuzz.KerningTokens FUZZER ${dir}/KerningFuzzer.cpp DEFINES KTVR_FUZZ_FORM=1
  SOURCES ${kerning} ${KTVR_FUZZ_ENGINE_CORE} LINK ${KTVR_FUZZ_ENGINE_LINK} -lpugixml
  SEEDS ${dir}/seeds/tokens TIME 6 TIMEOUT 5 RSS_MB 2048 MAX_LEN 65536)
ktvr_fuzz_target(NAME UiFuzz.KerningXml FUZZER ${dir}/KerningFuzzer.cpp DEFINES KTVR_FUZZ_FORM=2
  SOURCES ${kerning} ${KTVR_FUZZ_ENGINE_CORE} LINK ${KTVR_FUZZ_ENGINE_LINK} -lpugixml
  SEEDS ${dir}/seeds/xml TIME 6 TIMEOUT 5 RSS_MB 2048 MAX_LEN 65536)
