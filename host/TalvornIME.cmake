# The tray program TalvornIME and its distribution folder and zip.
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

add_executable(TalvornIME WIN32 ${CMAKE_CURRENT_SOURCE_DIR}/main_windows.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/res/TalvornIME.rc ${CMAKE_CURRENT_SOURCE_DIR}/res/TalvornIME-dialogs.rc)
target_link_libraries(TalvornIME PRIVATE talvorn_host_platform)
target_link_options(TalvornIME PRIVATE -municode)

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

