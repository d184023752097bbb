# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's MinGW-w64 (package
# g++-mingw-w64-x86-64-posix). The posix flavour supplies std::thread and the
# other C++ threading parts; -static puts libstdc++, libgcc and winpthreads
# into each executable so that it runs under wine or on Windows alone.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(NORVO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NORVO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NORVO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${NORVO_MINGW_PREFIX}-windres)

# NORVO_WIN_DEPS: the Windows builds of Qt and Squirrel (prefixes made by
# tools/build-qt-windows.sh), searched like the MinGW system folder.
set(CMAKE_FIND_ROOT_PATH /usr/${NORVO_MINGW_PREFIX} ${NORVO_WIN_DEPS})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NORVO_WIN_DEPS)
set(norvo_pc_dirs)
foreach(dep ${NORVO_WIN_DEPS})
  list(APPEND norvo_pc_dirs ${dep}/lib/pkgconfig)
endforeach()
# pkg-config sees the Windows libraries only, never the build machine's.
string(REPLACE ";" ":" norvo_pc_dirs "${norvo_pc_dirs}")
set(ENV{PKG_CONFIG_LIBDIR} "${norvo_pc_dirs}")
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs run under wine.
find_program(NORVO_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NORVO_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NORVO_WINE64})
endif()
