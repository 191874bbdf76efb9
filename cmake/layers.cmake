# How a folder of sources becomes a target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")

# The header is named by a relative path, so that ccache finds it again in another checkout.
function(add_precompiled_header name)
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PRIVATE lib::base)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
  target_precompile_headers(${name} PRIVATE <precompiled.h> ${ARGN})
endfunction()

function(use_precompiled_header target header)
  target_link_libraries(${target} PRIVATE lib::base)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
  target_precompile_headers(${target} REUSE_FROM ${header})
endfunction()

add_precompiled_header(precompiled)

# Each layer's headers are reached through a link of their own, which only the layers that use it are given.
# A WHOLE layer has files that add themselves to a list at start-up and that no other file names; every program that
# uses it links all of its files, where a plain library would give it only those that something refers to.
function(add_layer name)
  cmake_parse_arguments(ARG "WHOLE" "" "USES;PRIVATE" ${ARGN})
  set(library ${name})
  if(ARG_WHOLE)
    set(library ${name}_files)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  add_library(${library} STATIC ${CMAKE_BINARY_DIR}/empty.cpp ${sources})
  set(headers ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${headers})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${headers}/${name} SYMBOLIC)
  target_include_directories(${library} PUBLIC ${headers})
  target_link_libraries(${library} PUBLIC lib::base ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  use_precompiled_header(${library} precompiled)
endfunction()

function(add_program name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX /playtest/bot/)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${folder}/..)
  target_link_libraries(${name} PRIVATE ${ARGN})
  use_precompiled_header(${name} precompiled)
endfunction()
