# The tray program TalvornIME. Included by host/CMakeLists.txt for Windows builds; what
# ships is made by host/installer/Distribution.cmake, and the test programs of the
# end-to-end tests under Wine by tests/wine/CMakeLists.txt.

add_executable(TalvornIME WIN32 ${CMAKE_CURRENT_SOURCE_DIR}/main_windows.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/res/TalvornIME.rc ${CMAKE_CURRENT_SOURCE_DIR}/res/TalvornIME-dialogs.rc)
target_link_libraries(TalvornIME PRIVATE talvorn_host_platform)
target_link_options(TalvornIME PRIVATE -municode)
