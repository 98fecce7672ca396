# libFuzzer targets on the header readers of downloaded pictures and sounds (PNG, JPEG, WAV). As with
# the messages parse fuzzer, the project compiler is GCC and libFuzzer is clang's, so these programs are
# compiled by clang++ through custom commands from the readers' own sources. Only the sanitizer build
# makes them, and CTest runs each there for a bounded time.
if(NOT KTVR_SANITIZE)
  return()
endif()
find_program(KTVR_CLANGXX NAMES clang++ clang++-14)
if(NOT KTVR_CLANGXX)
  message(WARNING "clang++ not found (scripts/setup installs it): the header fuzzers are not built")
  return()
endif()

set(fuzz_dir ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
file(MAKE_DIRECTORY ${fuzz_dir})
set(fuzz_flags -std=c++20 -g -O1 -Wall -Wextra -Wpedantic
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
    -I${PROJECT_SOURCE_DIR})
set(fuzz_launcher)
if(CCACHE_PROGRAM)
  set(fuzz_launcher ${CCACHE_PROGRAM})
endif()

set(reader_sources ${CMAKE_CURRENT_SOURCE_DIR}/render/ImageHeader.cpp ${CMAKE_CURRENT_SOURCE_DIR}/audio/WavHeader.cpp)
set(reader_objects)
foreach(source ${reader_sources})
  get_filename_component(name ${source} NAME)
  set(object ${fuzz_dir}/${name}.o)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${fuzz_launcher} ${KTVR_CLANGXX} ${fuzz_flags} -MD -MF ${object}.d -c ${source} -o ${object}
    DEPENDS ${source}
    DEPFILE ${object}.d
    COMMENT "Building ${name} with clang for the header fuzzers"
    VERBATIM)
  list(APPEND reader_objects ${object})
endforeach()

set(fuzzers)
foreach(pair "Png;1" "Jpeg;2" "Wav;3")
  list(GET pair 0 kind)
  list(GET pair 1 reader)
  string(TOLOWER ${kind} seeds)
  set(object ${fuzz_dir}/${kind}HeaderFuzzer.o)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${fuzz_launcher} ${KTVR_CLANGXX} ${fuzz_flags} -DKTVR_FUZZ_READER=${reader} -MD -MF ${object}.d
            -c ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/HeaderFuzzer.cpp -o ${object}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/HeaderFuzzer.cpp
    DEPFILE ${object}.d
    COMMENT "Building the ${kind} header fuzzer"
    VERBATIM)
  set(fuzzer ${fuzz_dir}/${kind}HeaderFuzzer)
  add_custom_command(
    OUTPUT ${fuzzer}
    COMMAND ${KTVR_CLANGXX} -fsanitize=fuzzer,address,undefined ${object} ${reader_objects} -o ${fuzzer}
    DEPENDS ${object} ${reader_objects}
    COMMENT "Linking the ${kind} header fuzzer"
    VERBATIM)
  list(APPEND fuzzers ${fuzzer})
  file(MAKE_DIRECTORY ${fuzz_dir}/corpus-${seeds})
  # New inputs go to the corpus in the build tree; the committed seeds are only read.
  add_test(NAME EngineFuzz.${kind}Header
    COMMAND ${fuzzer} -max_total_time=10 -timeout=10 -print_final_stats=1
            ${fuzz_dir}/corpus-${seeds} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds/${seeds})
  set_tests_properties(EngineFuzz.${kind}Header PROPERTIES TIMEOUT 120)
endforeach()
add_custom_target(ktvr_engine_fuzzers ALL DEPENDS ${fuzzers})
