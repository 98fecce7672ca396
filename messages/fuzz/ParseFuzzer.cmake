# The libFuzzer target on the canonicalising parse. The project compiler is GCC and libFuzzer is clang's,
# so this one program is compiled by clang++ through custom commands, from the module's own sources and
# the generated code, with libFuzzer's and the sanitizers' instrumentation. Only the sanitizer build
# makes it, and CTest runs it there for a bounded time.
if(NOT KTVR_SANITIZE)
  return()
endif()
find_program(KTVR_CLANGXX NAMES clang++ clang++-14)
if(NOT KTVR_CLANGXX)
  message(WARNING "clang++ not found (scripts/setup installs it): the messages parse fuzzer is not built")
  return()
endif()

set(fuzz_dir ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
file(MAKE_DIRECTORY ${fuzz_dir} ${fuzz_dir}/corpus)

set(fuzz_flags -std=c++20 -g -O1 -Wall -Wextra -Wpedantic
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
    -I${PROJECT_SOURCE_DIR} -I${PROJECT_BINARY_DIR})
# /usr/include is searched anyway, and naming it again would reorder the standard library's own lookups.
foreach(dir ${Protobuf_INCLUDE_DIRS})
  if(NOT dir STREQUAL "/usr/include")
    list(APPEND fuzz_flags -isystem ${dir})
  endif()
endforeach()

set(fuzz_launcher)
if(CCACHE_PROGRAM)
  set(fuzz_launcher ${CCACHE_PROGRAM})
endif()

file(GLOB fuzz_layer_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
set(fuzz_objects)
foreach(source ${fuzz_layer_sources} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/ParseFuzzer.cpp
               ${KTVR_MESSAGES_GENERATED}/messages.pb.cc)
  get_filename_component(name ${source} NAME)
  set(object ${fuzz_dir}/${name}.o)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${fuzz_launcher} ${KTVR_CLANGXX} ${fuzz_flags} -MD -MF ${object}.d -c ${source} -o ${object}
    DEPENDS ${source} ${KTVR_MESSAGES_GENERATED}/messages.pb.h
    DEPFILE ${object}.d
    COMMENT "Building ${name} with clang for the parse fuzzer"
    VERBATIM)
  list(APPEND fuzz_objects ${object})
endforeach()

set(fuzzer ${fuzz_dir}/ParseFuzzer)
add_custom_command(
  OUTPUT ${fuzzer}
  COMMAND ${KTVR_CLANGXX} -fsanitize=fuzzer,address,undefined ${fuzz_objects}
          $<TARGET_FILE:protobuf::libprotobuf> -lpthread -o ${fuzzer}
  DEPENDS ${fuzz_objects}
  COMMENT "Linking the messages parse fuzzer"
  VERBATIM)
add_custom_target(ktvr_messages_fuzzer ALL DEPENDS ${fuzzer})

# New inputs go to the corpus in the build tree; the committed seeds are only read.
add_test(NAME MessagesFuzz.Parse
  COMMAND ${fuzzer} -max_total_time=25 -timeout=10 -print_final_stats=1
          ${fuzz_dir}/corpus ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds)
set_tests_properties(MessagesFuzz.Parse PROPERTIES TIMEOUT 180)
