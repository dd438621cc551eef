# A toolchain file for 64-bit Windows, with MinGW-w64 from Debian's packages. The libraries that Debian has no
# Windows build of are made by scripts/windows-libraries, into the folder VYRMOTH_WINDOWS_LIBRARIES.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

file(GLOB JUCE_DIR /usr/lib/*/cmake/JUCE-*)

if(NOT DEFINED VYRMOTH_WINDOWS_LIBRARIES)
    get_filename_component(VYRMOTH_WINDOWS_LIBRARIES ${CMAKE_CURRENT_LIST_DIR}/../build/windows-libraries ABSOLUTE)
endif()

set(VYRMOTH_WINDOWS_LIBRARIES ${VYRMOTH_WINDOWS_LIBRARIES} CACHE PATH "Where scripts/windows-libraries put its work")

# Libraries and headers come from MinGW and that folder alone, never from the system's Linux ones.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${VYRMOTH_WINDOWS_LIBRARIES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
