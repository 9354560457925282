# The tray program TalvornIME and the two small Windows programs of the
# end-to-end tests under Wine. Included by host/CMakeLists.txt for Windows
# builds; what ships is made by host/installer/Distribution.cmake.

# The entry point lives in talvorn_host_core with the rest of the Win32 layer;
# -u makes the linker take it from there.
add_executable(TalvornIME WIN32 ${CMAKE_CURRENT_SOURCE_DIR}/res/TalvornIME.rc
    ${CMAKE_CURRENT_SOURCE_DIR}/res/TalvornIME-dialogs.rc)
set_target_properties(TalvornIME PROPERTIES LINKER_LANGUAGE CXX)
target_link_libraries(TalvornIME PRIVATE talvorn_host_core)
target_link_options(TalvornIME PRIVATE -municode -Wl,-u,wWinMain)
target_include_directories(talvorn_host_core PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/res
    ${CMAKE_SOURCE_DIR}/indic/engine)

# Test programs: an application with an EDIT control whose text the tests read
# back, and a probe that looks at message boxes and the tray icon.
set(TALVORN_WINE_TESTS ${CMAKE_SOURCE_DIR}/tests/wine)
add_executable(talvorn_edit_app WIN32 ${TALVORN_WINE_TESTS}/edit_app.cpp)
set_target_properties(talvorn_edit_app PROPERTIES OUTPUT_NAME edit_app)
target_link_options(talvorn_edit_app PRIVATE -municode)
add_executable(talvorn_probe ${TALVORN_WINE_TESTS}/probe.cpp)
set_target_properties(talvorn_probe PROPERTIES OUTPUT_NAME probe)
target_link_options(talvorn_probe PRIVATE -municode)
target_link_libraries(talvorn_probe PRIVATE shell32)
