# A Windows test program that opens the settings dialog and the keyboard help window with the
# keyboards of its folder (tests/wine/ui_probe.cpp), to try the windows under Wine. Nothing
# includes it; a build of its own takes it in after the project is declared:
#   cmake --preset windows -B build/ui-probe -DCMAKE_PROJECT_INCLUDE=$PWD/host/ui/UiProbe.cmake
#   cmake --build build/ui-probe --target talvorn_ui_probe TalvornIndic
add_executable(talvorn_ui_probe ${CMAKE_SOURCE_DIR}/tests/wine/ui_probe.cpp
    ${CMAKE_SOURCE_DIR}/host/res/TalvornIME.rc ${CMAKE_SOURCE_DIR}/host/res/TalvornIME-dialogs.rc)
set_target_properties(talvorn_ui_probe PROPERTIES OUTPUT_NAME ui_probe)
target_link_libraries(talvorn_ui_probe PRIVATE talvorn_host_core)
target_link_options(talvorn_ui_probe PRIVATE -municode)
target_include_directories(talvorn_ui_probe PRIVATE ${CMAKE_SOURCE_DIR}/host/res)
# Taken in before the top level sets these for its own targets.
set_target_properties(talvorn_ui_probe PROPERTIES CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON)
target_compile_options(talvorn_ui_probe PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion>)
target_link_options(talvorn_ui_probe PRIVATE -static -static-libgcc -static-libstdc++)
