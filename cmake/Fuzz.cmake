# vek_add_fuzz_target(NAME SOURCES ... [PLUGINS ...] [LIBRARIES ...])
# Builds fuzz_NAME, a host program (it exports ACTIONDLL) whose LLVMFuzzerTestOneInput takes one
# input (LLVMFuzzerInitialize, when it has one, runs first). With VEK_FUZZ (the fuzz preset) it is
# a libFuzzer target, which scripts/fuzz.sh runs on its seed corpus fuzz/corpus/NAME; in every
# other build it replays the files and folders it is given, and CTest replays that corpus.
# VEK_EXAMPLES_DIR names the folder of the example data sets.
add_custom_target(vek_fuzz)

function(vek_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PLUGINS;LIBRARIES" ${ARGN})
  set(target fuzz_${name})
  set(corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  if(NOT IS_DIRECTORY ${corpus})
    message(FATAL_ERROR "fuzz target ${name} has no seed corpus ${corpus}")
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE vekhostlib ${ARG_LIBRARIES})
  target_compile_definitions(${target} PRIVATE VEK_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  if(ARG_PLUGINS)
    add_dependencies(${target} ${ARG_PLUGINS})
  endif()
  if(VEK_FUZZ)
    # libFuzzer's own main, linked as a library so that the shared sanitizer runtime stays the
    # program's first library.
    target_link_libraries(${target} PRIVATE ${VEK_CLANG_RUNTIME_DIR}/libclang_rt.fuzzer-x86_64.a)
  else()
    target_link_libraries(${target} PRIVATE vekfuzz_replay)
  endif()
  add_dependencies(vek_fuzz ${target})
  add_test(NAME ${target}_seeds COMMAND ${target} -runs=0 ${corpus})
endfunction()
