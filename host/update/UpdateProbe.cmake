# A console program that runs the real update check once and prints what
# happened, for tests/wine/update_check_test.sh (UPDATE_PROBE=<its path>).
# Include from host/CMakeLists.txt inside if(WIN32), after talvorn_host_core.
add_executable(talvorn_update_probe
    ${CMAKE_CURRENT_LIST_DIR}/../../tests/host/update_wine_probe.cpp)
target_link_libraries(talvorn_update_probe PRIVATE talvorn_host_core)
