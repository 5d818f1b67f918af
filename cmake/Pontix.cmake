# Shared build helpers. Sources are found by glob so that a new unit needs no
# edit of a CMake file; CONFIGURE_DEPENDS makes the build notice new files.

set(PONTIX_WARNINGS -Wall -Wextra)

# LeakSanitizer's settings for every sanitized test. The runtime of this
# compiler (GCC 12) takes a thread's dynamic TLS block (a shared library's
# thread_local, allocated by glibc with malloc) that lands 16 bytes into a
# page for the header glibc 2.19 to 2.24 put before such blocks, and reads
# its start and size from the allocator's chunk header instead; at exit its
# tracer scans that range and dies of SIGSEGV ("LeakSanitizer has
# encountered a fatal error") whenever a thread alive then holds such a
# block, which depends on where allocations fell: a failure now and then,
# more often on a busy machine. Not intercepting __tls_get_addr loses
# nothing on this glibc: the blocks are allocations of the dynamic linker,
# which the leak checker counts as reachable and scans as such.
# tests/sanitize holds both: the crash without this, the leaks still found.
set(PONTIX_LSAN_OPTIONS "suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:intercept_tls_get_addr=0")

# Measured on this tree: a unit spends most of its compile time parsing Qt's
# and the platform's headers. Batches of units (unity builds) parse them once
# a batch, which cut the compile time of eight window units from 73 to 11 CPU
# seconds; precompiled headers did not pay (mapping the 300 MB header cost
# each unit about 7 CPU seconds, more than it saved for most units, and ccache
# must be told to accept them). File-local names must therefore be unique
# within a target's folder: two units of one batch share one namespace.
option(PONTIX_PCH "Precompiled headers" OFF)
option(PONTIX_UNITY "Compile libraries and test programs in batches of units" ON)
set(PONTIX_UNITY_BATCH 8 CACHE STRING "Units per batch of a unity build")

function(pontix_unity target)
  if(PONTIX_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${PONTIX_UNITY_BATCH})
    # A batch includes its units, so the compiler takes a class of one unit
    # that holds a unit-local type for a header class; it is not.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# A library made of every .cpp in DIR (not recursive).
function(pontix_library name dir)
  cmake_parse_arguments(ARG "" "" "LIBS;PCH" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB _hdr CONFIGURE_DEPENDS ${dir}/*.h)
  if(NOT _src)
    set(_src ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${_src} ${_hdr})
  target_include_directories(${name} PUBLIC ${dir})
  target_compile_options(${name} PRIVATE ${PONTIX_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  pontix_unity(${name})
  if(ARG_PCH AND PONTIX_PCH)
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
  endif()
endfunction()

# One test program per test folder, made of every tst_*.cpp in it; CTest runs
# each file's test class as a test of its own ("folder/name", the program
# called with the name), so every class keeps its own process and its name in
# the output. One program per folder saves a link and a moc step per file.
# With DISPLAY the tests run on a desktop of their own (a virtual X server of
# 1600 x 1000 through xvfb-run, the xcb platform) rather than offscreen, so
# that focus, window geometry and modal dialogs behave as a user meets them.
# With SCREENSHOTS (implied by DISPLAY) the windows the tests save are kept
# under screenshots/<folder> of the build tree for a person to look at.
# With FUNCTIONS, each test class is run once per function named, as a test
# of its own ("folder/name/function"), so that CTest runs long functions of
# one class side by side, each in a fresh program.
# The command that runs a test program on a desktop of its own: a virtual X
# server of 1600 x 1000 (-a: every test picks a free display number, so tests
# run in parallel) with a window manager, as every user's desktop has one.
# Without openbox the tests run on a bare X server, and say so at configure.
function(pontix_desktop_launcher out)
  find_program(PONTIX_XVFB_RUN xvfb-run)
  find_program(PONTIX_OPENBOX openbox)
  set(_l ${PONTIX_XVFB_RUN} -a -s "-screen 0 1600x1000x24 -nolisten tcp")
  if(PONTIX_OPENBOX)
    list(APPEND _l ${PROJECT_SOURCE_DIR}/tools/desktop/with-window-manager.sh)
  elseif(NOT PONTIX_WARNED_NO_OPENBOX)
    message(WARNING "openbox not found: the desktop tests run without a window manager")
    set(PONTIX_WARNED_NO_OPENBOX ON CACHE INTERNAL "")
  endif()
  set(${out} ${_l} PARENT_SCOPE)
endfunction()

function(pontix_add_tests)
  cmake_parse_arguments(ARG "DISPLAY;SCREENSHOTS" "" "LIBS;FUNCTIONS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  if(NOT _tests)
    return()
  endif()
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" _prefix "${_rel}")
  set(_target test_${_prefix})
  # Each test file declares its test class and includes its own "tst_*.moc".
  # moc runs on the file alone, without the target's include paths: a test
  # class needs nothing from the headers, and the output is the same as with
  # them, while the automatic moc step read hundreds of headers per file and
  # took a tenth of a cold build (and all of its time again in every fresh
  # clone, since moc output is not cached).
  set(_mocdir ${CMAKE_CURRENT_BINARY_DIR}/moc)
  set(_mocs)
  foreach(_t ${_tests})
    get_filename_component(_n ${_t} NAME_WE)
    add_custom_command(OUTPUT ${_mocdir}/${_n}.moc
      COMMAND Qt6::moc --no-warnings -o ${_mocdir}/${_n}.moc ${_t}
      DEPENDS ${_t} Qt6::moc
      COMMENT "moc ${_n}.cpp"
      VERBATIM)
    list(APPEND _mocs ${_mocdir}/${_n}.moc)
  endforeach()
  set_source_files_properties(${_mocs} PROPERTIES HEADER_FILE_ONLY ON)
  add_executable(${_target} ${_tests} ${_mocs})
  target_include_directories(${_target} PRIVATE ${_mocdir})
  set_target_properties(${_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Same flags as test_support, so its precompiled header fits every test.
  target_compile_options(${_target} PRIVATE ${PONTIX_WARNINGS} -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
  target_link_libraries(${_target} PRIVATE test_support ${ARG_LIBS})
  pontix_unity(${_target})
  if(PONTIX_PCH)
    target_precompile_headers(${_target} REUSE_FROM test_support)
  endif()
  set(_launcher)
  set(_platform offscreen)
  if(ARG_DISPLAY)
    find_program(PONTIX_XVFB_RUN xvfb-run)
    if(NOT PONTIX_XVFB_RUN)
      message(WARNING "xvfb-run not found: the tests of ${_rel} are not registered")
      return()
    endif()
    pontix_desktop_launcher(_launcher)
    set(_platform xcb)
  endif()
  foreach(_t ${_tests})
    get_filename_component(_n ${_t} NAME_WE)
    string(REGEX REPLACE "^tst_" "" _n ${_n})
    set(_names)
    if(ARG_FUNCTIONS)
      foreach(_f ${ARG_FUNCTIONS})
        add_test(NAME ${_prefix}/${_n}/${_f} COMMAND ${_launcher} $<TARGET_FILE:${_target}> ${_n} ${_f})
        list(APPEND _names ${_prefix}/${_n}/${_f})
      endforeach()
    else()
      add_test(NAME ${_prefix}/${_n} COMMAND ${_launcher} $<TARGET_FILE:${_target}> ${_n})
      set(_names ${_prefix}/${_n})
    endif()
    set(_env "QT_QPA_PLATFORM=${_platform};PONTIX_INSTALL_DIR=${PONTIX_INSTALL_DIR};PONTIX_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    if(ARG_DISPLAY OR ARG_SCREENSHOTS)
      # What the desktop showed is kept for a person to look at.
      list(APPEND _env "PONTIX_SCREENSHOTS=${CMAKE_BINARY_DIR}/screenshots/${_rel}")
    endif()
    # QTest ends a test function after five minutes of its own, counting every
    # row of a data-driven function together; the journeys that run one row per
    # interface language take longer than that on a small or busy machine
    # without hanging. Only ctest's limit applies, so a test is ended for
    # hanging, not for having many rows.
    set(_timeout 1500)
    list(APPEND _env "QTEST_FUNCTION_TIMEOUT=1500000")
    if(PONTIX_SANITIZE)
      # Any report of undefined behaviour fails the test, as a memory error does.
      list(APPEND _env "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
                       "LSAN_OPTIONS=${PONTIX_LSAN_OPTIONS}")
      # The sanitized programs run three to ten times slower: the longest
      # journeys take three minutes in a plain build, and QTest ends any test
      # function after five minutes of its own. Both limits grow by the same
      # factor, so that only a test that hangs runs into them.
      set(_timeout 6000)
      list(REMOVE_ITEM _env "QTEST_FUNCTION_TIMEOUT=1500000")
      list(APPEND _env "QTEST_FUNCTION_TIMEOUT=6000000")
    endif()
    set_tests_properties(${_names} PROPERTIES ENVIRONMENT "${_env}" TIMEOUT ${_timeout})
  endforeach()
endfunction()

# Builds an SQLite database file from SQL sources at build time.
function(pontix_database output)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${output}
    COMMAND sqlbuild ${output} ${ARG_SOURCES}
    DEPENDS sqlbuild ${ARG_SOURCES}
    COMMENT "Building database ${output}"
    VERBATIM)
endfunction()
