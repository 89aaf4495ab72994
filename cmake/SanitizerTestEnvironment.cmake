# CTest reads this before the tests of a sanitized build, so every test
# process, the test discovery's included, runs with these options. Leaks
# count.
set(ENV{ASAN_OPTIONS} "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:detect_odr_violation=2")
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
set(ENV{UBSAN_OPTIONS} "halt_on_error=1:print_stacktrace=1")
