# The tray program TalvornIME, its distribution folder and zip, and the two
# small Windows programs of the end-to-end tests under Wine.
#
# Included by host/CMakeLists.txt for Windows builds. When run as a script
# (cmake -DDIST_DIR=... -DEXE=... -DPLUGIN=... -DDATA_DIR=... -P TalvornIME.cmake)
# it assembles the distribution folder.

if(CMAKE_SCRIPT_MODE_FILE)
    # The folders img and help are generated separately; they are copied
    # only when they exist.
    file(REMOVE_RECURSE ${DIST_DIR})
    file(MAKE_DIRECTORY ${DIST_DIR})
    file(COPY ${EXE} ${PLUGIN} DESTINATION ${DIST_DIR})
    foreach(folder img help)
        if(IS_DIRECTORY ${DATA_DIR}/${folder})
            file(COPY ${DATA_DIR}/${folder} DESTINATION ${DIST_DIR})
        endif()
    endforeach()
    return()
endif()

# The entry point lives in talvorn_host_core with the rest of the Win32 layer;
# -u makes the linker take it from there.
add_executable(TalvornIME WIN32 ${CMAKE_CURRENT_SOURCE_DIR}/res/TalvornIME.rc
    ${CMAKE_CURRENT_SOURCE_DIR}/res/TalvornIME-dialogs.rc)
set_target_properties(TalvornIME PROPERTIES LINKER_LANGUAGE CXX)
target_link_libraries(TalvornIME PRIVATE talvorn_host_core)
target_link_options(TalvornIME PRIVATE -municode -Wl,-u,wWinMain)
target_include_directories(talvorn_host_core PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/res
    ${CMAKE_SOURCE_DIR}/indic/engine)

set(TALVORN_DIST_ROOT ${CMAKE_BINARY_DIR}/dist)
set(TALVORN_DIST_DIR ${TALVORN_DIST_ROOT}/TalvornIME)
add_custom_target(TalvornIME_dist ALL
    COMMAND ${CMAKE_COMMAND} -DDIST_DIR=${TALVORN_DIST_DIR} -DEXE=$<TARGET_FILE:TalvornIME>
        -DPLUGIN=$<TARGET_FILE:TalvornIndic> -DDATA_DIR=${CMAKE_SOURCE_DIR}/dist-data
        -P ${CMAKE_CURRENT_SOURCE_DIR}/TalvornIME.cmake
    COMMAND ${CMAKE_COMMAND} -E rm -f ${TALVORN_DIST_ROOT}/TalvornIME.zip
    COMMAND ${CMAKE_COMMAND} -E chdir ${TALVORN_DIST_ROOT}
        ${CMAKE_COMMAND} -E tar cf TalvornIME.zip --format=zip TalvornIME
    COMMENT "Distribution folder and zip in ${TALVORN_DIST_ROOT}"
    VERBATIM)
add_dependencies(TalvornIME_dist TalvornIME TalvornIndic)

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
