# vek_add_plugin(NAME SOURCES ... RESOURCES ... FRENCH ...)
# Builds NAME.so (the plug-in: runtime + its code + its resources) and NAMEFRA.so (its French
# resource library, which holds every resource of the plug-in under the same id).
function(vek_add_plugin name)
  cmake_parse_arguments(ARG "" "" "SOURCES;RESOURCES;FRENCH" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES} ${ARG_RESOURCES})
  target_link_libraries(${name} PRIVATE vekruntime vekcommon_resources vekplatform_module vekplatform)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR}/resources)
  vek_plugin_properties(${name})

  add_library(${name}FRA MODULE ${ARG_FRENCH} ${ARG_RESOURCES})
  target_link_libraries(${name}FRA PRIVATE vekcommon_resources vekplatform_module vekplatform)
  target_include_directories(${name}FRA PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR}/resources
    $<TARGET_PROPERTY:vekruntime,INTERFACE_INCLUDE_DIRECTORIES>)
  vek_plugin_properties(${name}FRA)
  add_dependencies(${name} ${name}FRA)
endfunction()

# Plug-in files carry no "lib" prefix, show only their exports and bind their own symbols first.
function(vek_plugin_properties target)
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".so"
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic -Wl,--no-undefined)
endfunction()

# Every plug-in a host program may load.
set(VEK_PLUGINS Dralen Plovar Kestun Hoskel Wibrox)

# vek_add_host_test(NAME SOURCES...): a test program that hosts plug-ins (it exports ACTIONDLL).
function(vek_add_host_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE vekhostlib GTest::gmock GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  add_dependencies(${name} ${VEK_PLUGINS})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# vek_add_vekhost_test(NAME check|run FILES... EXPECT REGEX [REJECT REGEX]): vekhost on a data set,
# and for run a scenario, each file taken from examples/ unless its path is absolute. The
# transcript must match EXPECT and not REJECT, within a minute, so that no example hangs the suite.
function(vek_add_vekhost_test name mode)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "EXPECT;REJECT" "")
  set(files)
  foreach(file IN LISTS ARG_UNPARSED_ARGUMENTS)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/examples)
    list(APPEND files ${file})
  endforeach()
  add_test(NAME ${name} COMMAND vekhost ${mode} ${files})
  set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${ARG_EXPECT}" TIMEOUT 60)
  if(DEFINED ARG_REJECT)
    set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "${ARG_REJECT}")
  endif()
endfunction()
