# A folder's headers are includable ("<folder>/X.h") only by its own target
# and by the targets that link it: its include root is a folder of the build
# tree that holds a link to that folder alone, so an include up a layer or
# into a sibling fails to build. Roots pass on through links, which the test
# include_layers (tests/layers) tells apart from the table's direct rows.
function(tulva_layer_root out folder)
  string(REPLACE "/" "_" name ${folder})
  set(${out} ${PROJECT_BINARY_DIR}/layers/${name} PARENT_SCOPE)
endfunction()

# tulva_layer(<target> <folder> [USES <target>...]): the target's sources
# see the folder and what the targets it uses hand on; so does what links it.
function(tulva_layer target folder)
  cmake_parse_arguments(L "" "" "USES" ${ARGN})
  tulva_layer_root(root ${folder})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${L_USES})
endfunction()

# tulva_code_folder(<target> [USES <target>...] [EXCLUDE <source>...]): the
# library's own code of the calling folder, compiled once into an object
# library with hidden visibility.
function(tulva_code_folder target)
  cmake_parse_arguments(F "" "" "USES;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(F_EXCLUDE)
    list(REMOVE_ITEM sources ${F_EXCLUDE})
  endif()
  add_library(${target} OBJECT ${sources})
  target_compile_options(${target} PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  tulva_layer(${target} ${folder} USES ${F_USES})
endfunction()
