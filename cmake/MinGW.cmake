# A toolchain file for 64-bit Windows. It serves to compile only: Debian has none of the codecs to link for Windows.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

file(GLOB JUCE_DIR /usr/lib/*/cmake/JUCE-*)
