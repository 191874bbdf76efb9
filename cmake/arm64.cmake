# Cross-builds for 64-bit ARM Linux against the folder that tools/arm64/sysroot.sh fills with Debian's arm64
# packages, and runs what it builds, tests included, under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(BEDSIDE_SYSROOT "" CACHE PATH "The folder of arm64 packages, as tools/arm64/sysroot.sh fills it")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BEDSIDE_SYSROOT)
if(NOT EXISTS "${BEDSIDE_SYSROOT}/usr/include/stdio.h")
  message(FATAL_ERROR "No arm64 libraries in '${BEDSIDE_SYSROOT}': run tools/arm64/sysroot.sh on it first.")
endif()

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_SYSROOT ${BEDSIDE_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${BEDSIDE_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${BEDSIDE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} "${BEDSIDE_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${BEDSIDE_SYSROOT}/usr/share/pkgconfig")

# The libraries' own dependencies are found in the folder too, not among the host's.
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT
       " -Wl,-rpath-link,${BEDSIDE_SYSROOT}/usr/lib/aarch64-linux-gnu -Wl,-rpath-link,${BEDSIDE_SYSROOT}/lib/aarch64-linux-gnu")

# qemu loads the arm64 C library and every other library from the folder, and the host's files where it has none.
# Mesa's llvmpipe, which compiles its code as it runs, crashes under qemu-user: its plain software driver draws.
find_program(BEDSIDE_QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR env GALLIUM_DRIVER=softpipe ${BEDSIDE_QEMU} -L ${BEDSIDE_SYSROOT})
