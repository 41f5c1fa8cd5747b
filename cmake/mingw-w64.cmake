# Cross-builds the Windows programs with MinGW-w64 (Debian's
# g++-mingw-w64-x86-64-posix): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(RITMOVID_MINGW_PREFIX x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${RITMOVID_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RITMOVID_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${RITMOVID_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${RITMOVID_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs run on a bare Windows: the C and C++ runtimes and the threads
# library are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Windows 10 is the oldest system the programs are for.
set(CMAKE_CXX_FLAGS_INIT "-D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00 -DUNICODE -D_UNICODE")

# Tests and programs built here run under Wine.
find_program(RITMOVID_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT RITMOVID_WINE)
  find_program(RITMOVID_WINE NAMES wine64 wine)
endif()
if(RITMOVID_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEDEBUG=-all ${RITMOVID_WINE})
endif()
