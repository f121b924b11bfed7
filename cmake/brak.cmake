# brak_library(<folder> [DEPS targets...])
# Every source folder under src/ is one static library named brak_<folder>; its sources are
# all the .cpp files in that folder, so adding a file needs no edit here.
function(brak_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(brak_${folder} STATIC ${sources})
  target_include_directories(brak_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(brak_${folder} PUBLIC ${ARG_DEPS})
endfunction()

# brak_test(<name> [DEPS targets...])
# One GoogleTest executable per subsystem, from tests/<name>/*.cpp, registered with CTest.
# Tests run headless: the offscreen video driver still gives a GLES 1.1 context, the dummy
# audio driver needs no sound card. Each test runs in its own scratch working folder.
function(brak_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp)
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} brak_testsupport GTest::gtest_main GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE
    BRAK_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    BRAK_RUN_DIR="${BRAK_RUN_DIR}")
  # The environment goes through the emulator hook, which CTest uses both to list and to run
  # the tests (a list-valued ENVIRONMENT property does not survive test discovery).
  set_property(TARGET test_${name} PROPERTY CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0)
  gtest_discover_tests(test_${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60)
endfunction()

# brak_fuzz(<name> <source> [DEPS targets...] [SEEDS folders...])
# A libFuzzer target, run by CTest for a bounded time over its seed corpus and the extra seed
# folders. Inputs may grow to a few hundred kilobytes, so that texts far larger than the game's
# own files are tried; an input that keeps the target busy for long counts as a hang. A crashing
# input is kept in the build folder, wherever the target has moved its working directory.
set(BRAK_FUZZ_SECONDS 30 CACHE STRING "How long CTest runs each fuzz target")
set(BRAK_FUZZ_MAX_LEN 524288 CACHE STRING "The largest input a fuzz target is given, in bytes")
function(brak_fuzz name source)
  cmake_parse_arguments(ARG "" "" "DEPS;SEEDS" ${ARGN})
  add_executable(fuzz_${name} ${source})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus_${name})
  add_test(NAME fuzz_${name}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
            $<TARGET_FILE:fuzz_${name}> -max_total_time=${BRAK_FUZZ_SECONDS} -rss_limit_mb=2048
            -max_len=${BRAK_FUZZ_MAX_LEN} -timeout=20 -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/
            ${corpus} ${CMAKE_CURRENT_SOURCE_DIR}/seeds/${name} ${ARG_SEEDS})
  set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz TIMEOUT 600
    FIXTURES_REQUIRED fuzz_corpus_${name})
  add_test(NAME fuzz_${name}_corpus COMMAND ${CMAKE_COMMAND} -E make_directory ${corpus})
  set_tests_properties(fuzz_${name}_corpus PROPERTIES FIXTURES_SETUP fuzz_corpus_${name})
endfunction()
