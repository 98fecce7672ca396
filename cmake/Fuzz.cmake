# libFuzzer targets. The project compiler is GCC and libFuzzer is clang's, so each fuzz program is
# compiled by clang++ through custom commands, from its own source and the sources of the readers it
# drives (instrumented for libFuzzer and the sanitizers), and linked with unused sections dropped, so a
# reader's source may refer to code its fuzzer never reaches. A source is compiled once for all the
# targets that name it. Only the sanitizer build makes them, and CTest runs each there for a bounded
# time through cmake/fuzz-run, which prints the input of a failure as hex.
#
#   ktvr_fuzz_target(NAME <test name> FUZZER <source> SOURCES <reader sources...> SEEDS <folder>
#                    TIME <s> TIMEOUT <s> RSS_MB <MB> [MAX_LEN <bytes>] [DEFINES <d...>]
#                    [FLAGS <compile flags...>] [LINK <link inputs...>] [DEPENDS <files...>])
#
# Sources are paths below the project's folder, or absolute (generated code). FLAGS and DEFINES apply to the fuzzer's own source,
# FLAGS also to its reader sources (compiled apart from those of other flags). TIMEOUT and RSS_MB are
# the reader's promise for one input; TIME is the whole run.
# Each module's fuzz file includes this one; the settings below are made in every including folder.

set(KTVR_FUZZ_ENABLED OFF)
if(KTVR_SANITIZE)
  find_program(KTVR_CLANGXX NAMES clang++ clang++-14)
  if(KTVR_CLANGXX)
    set(KTVR_FUZZ_ENABLED ON)
    if(NOT TARGET ktvr_fuzzers)
      add_custom_target(ktvr_fuzzers)
    endif()
  elseif(NOT TARGET ktvr_fuzzers)
    add_custom_target(ktvr_fuzzers)
    message(WARNING "clang++ not found (scripts/setup installs it): the fuzz targets are not built")
  endif()
endif()

# -Wno-inconsistent-missing-override: clang's warning at the field macros' GetFieldTable, which GCC,
# the project's compiler, does not have. -fno-sanitize=function: clang 14 cannot emit that check beside
# libFuzzer's coverage in coroutines ("Cannot represent a difference across sections"); GCC's sanitizer
# build has no such check either.
set(KTVR_FUZZ_FLAGS -std=c++20 -g -O1 -Wall -Wextra -Wpedantic -Wno-inconsistent-missing-override
    -ffunction-sections -fdata-sections
    -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize=function
    -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer
    -I${PROJECT_SOURCE_DIR} -I${PROJECT_BINARY_DIR})
if(KTVR_WARNINGS_AS_ERRORS)
  list(APPEND KTVR_FUZZ_FLAGS -Werror)
endif()
set(KTVR_FUZZ_LAUNCHER)
if(CCACHE_PROGRAM)
  set(KTVR_FUZZ_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true
      ${CCACHE_PROGRAM})
endif()

# The clang object of one source with these flags, made once per build tree.
function(ktvr_fuzz_object source flags depends out)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
  if(relative MATCHES "^\\.\\./")
    file(RELATIVE_PATH relative ${PROJECT_BINARY_DIR} ${source})
    set(relative generated/${relative})
  endif()
  set(suffix "")
  if(flags)
    string(MD5 hash "${flags}")
    string(SUBSTRING ${hash} 0 8 suffix)
    set(suffix ".${suffix}")
  endif()
  set(object ${PROJECT_BINARY_DIR}/fuzz/objects/${relative}${suffix}.o)
  get_property(made GLOBAL PROPERTY KTVR_FUZZ_OBJECTS)
  if(NOT object IN_LIST made)
    set_property(GLOBAL APPEND PROPERTY KTVR_FUZZ_OBJECTS ${object})
    get_filename_component(folder ${object} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(
      OUTPUT ${object}
      COMMAND ${KTVR_FUZZ_LAUNCHER} ${KTVR_CLANGXX} ${KTVR_FUZZ_FLAGS} ${flags} -MD -MF ${object}.d
              -c ${source} -o ${object}
      DEPENDS ${source} ${depends}
      DEPFILE ${object}.d
      COMMENT "Building ${relative} with clang for the fuzz targets"
      VERBATIM)
  endif()
  set(${out} ${object} PARENT_SCOPE)
endfunction()

function(ktvr_fuzz_target)
  if(NOT KTVR_FUZZ_ENABLED)
    return()
  endif()
  cmake_parse_arguments(F "" "NAME;FUZZER;SEEDS;TIME;TIMEOUT;RSS_MB;MAX_LEN"
                        "SOURCES;DEFINES;FLAGS;LINK;DEPENDS" ${ARGN})
  string(REPLACE "." "_" id ${F_NAME})
  set(defines)
  foreach(define ${F_DEFINES})
    list(APPEND defines -D${define})
  endforeach()
  set(objects)
  ktvr_fuzz_object(${F_FUZZER} "${F_FLAGS};${defines}" "${F_DEPENDS}" object)
  list(APPEND objects ${object})
  foreach(source ${F_SOURCES})
    if(NOT IS_ABSOLUTE ${source})
      set(source ${PROJECT_SOURCE_DIR}/${source})
    endif()
    ktvr_fuzz_object(${source} "${F_FLAGS}" "${F_DEPENDS}" object)
    list(APPEND objects ${object})
  endforeach()
  list(REMOVE_DUPLICATES objects)

  set(folder ${PROJECT_BINARY_DIR}/fuzz/${id})
  file(MAKE_DIRECTORY ${folder}/corpus)
  set(fuzzer ${folder}/${id})
  add_custom_command(
    OUTPUT ${fuzzer}
    COMMAND ${KTVR_CLANGXX} -fsanitize=fuzzer,address,undefined,float-cast-overflow -Wl,--gc-sections
            ${objects} ${F_LINK} -lpthread -o ${fuzzer}
    DEPENDS ${objects}
    COMMENT "Linking the fuzz target ${F_NAME}"
    VERBATIM)
  add_custom_target(ktvr_fuzz_${id} ALL DEPENDS ${fuzzer})
  add_dependencies(ktvr_fuzzers ktvr_fuzz_${id})

  set(options -max_total_time=${F_TIME} -timeout=${F_TIMEOUT} -rss_limit_mb=${F_RSS_MB} -print_final_stats=1)
  if(F_MAX_LEN)
    list(APPEND options -max_len=${F_MAX_LEN})
  endif()
  # New inputs go to the corpus in the build tree; the committed seeds are only read.
  add_test(NAME ${F_NAME}
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/fuzz-run ${fuzzer} ${folder}/failures ${options}
            ${folder}/corpus ${F_SEEDS})
  math(EXPR limit "${F_TIME} * 2 + 60")
  set_tests_properties(${F_NAME} PROPERTIES TIMEOUT ${limit})
endfunction()
