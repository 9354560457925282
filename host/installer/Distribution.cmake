# What ships: TalvornIME.exe and TalvornIndic.dll with the keyboard pictures
# (img) and the help (help), as
#   dist/TalvornIME/         the distribution folder
#   dist/TalvornIME.zip      the same folder zipped, for portable use
#   dist/TalvornIME-setup.exe  the per-user installer
#
# The install() rules below say what the folder holds; the build installs
# them into dist/TalvornIME, so `cmake --install build/windows --prefix DIR
# --component TalvornIME` gives the same files. A missing part stops the
# build: the data folders are checked here, file(INSTALL) fails on a missing
# file, and makensis (-WX) on anything it cannot find.

set(TALVORN_DIST_DATA ${CMAKE_SOURCE_DIR}/dist-data)
set(TALVORN_DIST_ROOT ${CMAKE_BINARY_DIR}/dist)
set(TALVORN_DIST_DIR ${TALVORN_DIST_ROOT}/TalvornIME)
set(TALVORN_DIST_COMPONENT TalvornIME)

set(TALVORN_DIST_DATA_FILES)
foreach(folder img help)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${TALVORN_DIST_DATA}/${folder}/*)
    if(NOT files)
        message(FATAL_ERROR "${TALVORN_DIST_DATA}/${folder} is missing or empty: "
            "run tools/assets/generate.sh")
    endif()
    list(APPEND TALVORN_DIST_DATA_FILES ${files})
endforeach()

find_program(TALVORN_MAKENSIS makensis REQUIRED)

# The folder's own messages would list every picture at each build.
set(CMAKE_INSTALL_MESSAGE NEVER)
install(TARGETS TalvornIME TalvornIndic
    RUNTIME DESTINATION . COMPONENT ${TALVORN_DIST_COMPONENT}
    ARCHIVE DESTINATION lib COMPONENT development EXCLUDE_FROM_ALL)
install(DIRECTORY ${TALVORN_DIST_DATA}/img ${TALVORN_DIST_DATA}/help
    DESTINATION . COMPONENT ${TALVORN_DIST_COMPONENT})

set(TALVORN_DIST_STAMP ${CMAKE_BINARY_DIR}/TalvornIME-dist.stamp)
set(TALVORN_DIST_ZIP ${TALVORN_DIST_ROOT}/TalvornIME.zip)
set(TALVORN_SETUP ${TALVORN_DIST_ROOT}/TalvornIME-setup.exe)
set(TALVORN_NSIS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TalvornIME.nsi)

# The folder is made afresh, so that it holds exactly what ships.
add_custom_command(OUTPUT ${TALVORN_DIST_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${TALVORN_DIST_DIR}
    COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${TALVORN_DIST_DIR}
        --component ${TALVORN_DIST_COMPONENT}
    COMMAND ${CMAKE_COMMAND} -E touch ${TALVORN_DIST_STAMP}
    DEPENDS TalvornIME TalvornIndic ${TALVORN_DIST_DATA_FILES}
    COMMENT "Distribution folder ${TALVORN_DIST_DIR}"
    VERBATIM)

add_custom_command(OUTPUT ${TALVORN_DIST_ZIP}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${TALVORN_DIST_ZIP}
    COMMAND ${CMAKE_COMMAND} -E chdir ${TALVORN_DIST_ROOT}
        ${CMAKE_COMMAND} -E tar cf TalvornIME.zip --format=zip TalvornIME
    DEPENDS ${TALVORN_DIST_STAMP}
    COMMENT "Zip ${TALVORN_DIST_ZIP}"
    VERBATIM)

add_custom_command(OUTPUT ${TALVORN_SETUP}
    COMMAND ${TALVORN_MAKENSIS} -V2 -WX -NOCD
        -DVERSION=${PROJECT_VERSION}
        -DDIST_DIR=${TALVORN_DIST_DIR}
        -DICON=${CMAKE_SOURCE_DIR}/host/res/TalvornIME-107.ico
        -DOUTFILE=${TALVORN_SETUP}
        ${TALVORN_NSIS_SCRIPT}
    DEPENDS ${TALVORN_DIST_STAMP} ${TALVORN_NSIS_SCRIPT} ${CMAKE_SOURCE_DIR}/host/res/TalvornIME-107.ico
    COMMENT "Installer ${TALVORN_SETUP}"
    VERBATIM)

add_custom_target(TalvornIME_dist ALL DEPENDS ${TALVORN_DIST_ZIP} ${TALVORN_SETUP})
