# The sanitized configuration: every target, the platform library, the
# plug-in and the test programs alike, is built with AddressSanitizer and
# UndefinedBehaviorSanitizer, so that no code runs uninstrumented beside
# instrumented code. g++ links its shared ASan runtime into the executables,
# which are loaded first, before any plug-in is opened.
option(TULVA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(TULVA_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "TULVA_SANITIZE expects g++: its runtimes come with the gcc package")
  endif()
  set(SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Line tables are all a sanitizer's report needs; full debug information
  # and -O2 make the instrumented build several times slower to compile.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  add_compile_options(${SANITIZER_FLAGS})
  add_link_options(${SANITIZER_FLAGS})
  # The instrumentation confuses g++'s flow analysis: it warns of
  # uninitialized members inside the standard library's std::function.
  add_compile_options(-Wno-maybe-uninitialized)

  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_LIST_DIR}/SanitizerTestEnvironment.cmake)
endif()

# The host's freight-bill window has its type information in the host, and
# the plug-in leaves no symbol undefined: code that reaches the window (a
# target, or some sources of the calling folder) is not checked for its
# dynamic type.
function(tulva_unchecked_window_type target)
  cmake_parse_arguments(W "" "" "SOURCES" ${ARGN})
  if(NOT TULVA_SANITIZE)
    return()
  endif()
  if(W_SOURCES)
    set_source_files_properties(${W_SOURCES} PROPERTIES COMPILE_OPTIONS -fno-sanitize=vptr)
  else()
    target_compile_options(${target} PRIVATE -fno-sanitize=vptr)
  endif()
endfunction()
