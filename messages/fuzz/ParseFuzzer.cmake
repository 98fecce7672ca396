# The libFuzzer target on the canonicalising parse (cmake/Fuzz.cmake builds and runs it), from the
# module's own sources and the generated code, linked with the protobuf runtime.
include(${PROJECT_SOURCE_DIR}/cmake/Fuzz.cmake)

# /usr/include is searched anyway, and naming it again would reorder the standard library's own lookups.
set(protobuf_flags)
foreach(dir ${Protobuf_INCLUDE_DIRS})
  if(NOT dir STREQUAL "/usr/include")
    list(APPEND protobuf_flags -isystem ${dir})
  endif()
endforeach()

file(GLOB layer_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
ktvr_fuzz_target(NAME MessagesFuzz.Parse FUZZER ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/ParseFuzzer.cpp
  SOURCES ${layer_sources} ${KTVR_MESSAGES_GENERATED}/messages.pb.cc
  FLAGS ${protobuf_flags} DEPENDS ${KTVR_MESSAGES_GENERATED}/messages.pb.h
  LINK $<TARGET_FILE:protobuf::libprotobuf>
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds TIME 8 TIMEOUT 10 RSS_MB 2048)
