# The update-check service's host name, compiled into the program. Include
# from host/CMakeLists.txt after talvorn_host_core is defined.
set(TALVORN_UPDATE_HOST "update.talvorn.example" CACHE STRING
    "Host name of the update-check service (port 80, path /check-update)")
if(NOT TALVORN_UPDATE_HOST MATCHES "^[A-Za-z0-9.-]+$")
    message(FATAL_ERROR "TALVORN_UPDATE_HOST must hold only letters, digits, '-' and '.'")
endif()
string(LENGTH "${TALVORN_UPDATE_HOST}" _talvorn_update_host_length)
if(_talvorn_update_host_length GREATER 253)
    message(FATAL_ERROR "TALVORN_UPDATE_HOST is longer than 253 characters")
endif()
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/update_endpoint.cpp
    TARGET_DIRECTORY talvorn_host_core
    APPEND PROPERTY COMPILE_DEFINITIONS TALVORN_UPDATE_HOST_DEFAULT="${TALVORN_UPDATE_HOST}")
