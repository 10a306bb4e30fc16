# moru_layer(NAME [ABOVE layer...] [EXCLUDE file...]) makes the library moru_NAME from src/NAME.
#
# src/ itself is never on an include path. Each layer offers a folder that holds only a link to its own sources, and
# inherits the folders of the layers below it, so an include that points upward does not compile.
function(moru_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "ABOVE;EXCLUDE")
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(excluded IN LISTS layer_EXCLUDE)
    list(REMOVE_ITEM sources ${folder}/${excluded})
  endforeach()
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(moru_${name} STATIC ${sources})

  set(view ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${folder} ${view}/${name} SYMBOLIC)
  target_include_directories(moru_${name} PUBLIC ${view})

  list(TRANSFORM layer_ABOVE PREPEND moru_)
  target_link_libraries(moru_${name} PUBLIC ${layer_ABOVE})
endfunction()

# moru_program(NAME source...) makes a program that is never without its resources.
function(moru_program name)
  add_executable(${name} ${ARGN})
  add_dependencies(${name} resources)
endfunction()
