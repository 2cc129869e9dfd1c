# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a property of the core target names a Qt module or a Qt include folder:
#   cmake -DINCLUDES=… -DINTERFACE_INCLUDES=… -DLIBRARIES=… -DINTERFACE_LIBRARIES=… -P this
foreach(property INCLUDES INTERFACE_INCLUDES LIBRARIES INTERFACE_LIBRARIES)
    message(STATUS "ballon_core ${property}: ${${property}}")
    foreach(entry IN LISTS ${property})
        if(entry MATCHES "(^|[/:;]|lib)[Qq][Tt][56]?([/:]|[A-Z]|$)")
            message(FATAL_ERROR "ballon_core ${property} names Qt: ${entry}")
        endif()
    endforeach()
endforeach()
