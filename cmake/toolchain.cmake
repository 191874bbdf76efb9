# The language, warnings, sanitizers, and what keeps builds quick.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Parameter structs are filled by name, and the members left out take their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# Some libraries ask for this; a precompiled header only fits if every file has it.
add_compile_options(-pthread)
add_compile_definitions(_REENTRANT)
# Floating point rounds after every operation, as written: the compiler may not fuse a multiply and an add into one
# instruction. x86-64 has none without -march, but 64-bit ARM does, and g++ fuses them there by default, which would
# change the rewards, the offline earnings and everything the simulation adds up from one processor to the other.
add_compile_options(-ffp-contract=off)

option(BEDSIDE_WARNINGS_ARE_ERRORS "Fail the build on a warning" OFF)
if(BEDSIDE_WARNINGS_ARE_ERRORS)
  add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict) # g++ 12 raises it for a plain "text" + std::string.
endif()

set(BEDSIDE_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(BEDSIDE_SANITIZERS)
  add_compile_options(-fsanitize=${BEDSIDE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${BEDSIDE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With these settings every checkout shares one cache, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD AND CMAKE_CROSSCOMPILING)
  # A cross compiler asks for a linker by its target's name; mold keeps a plain "ld" in a folder of its own.
  cmake_path(GET MOLD PARENT_PATH mold_bin)
  add_link_options(-B${mold_bin}/../libexec/mold)
elseif(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
