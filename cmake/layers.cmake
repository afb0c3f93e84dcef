# The standard and library headers that nearly every file needs, compiled once.
set(common_headers
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp>)

# A library made of every source beneath `folder` but its main.cpp.
# Its headers are reached through a folder that links to it alone, so including a layer that is not in USES fails.
function(add_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;PRIVATELY")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})

  set(include_root ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY})
  target_precompile_headers(${name} PRIVATE ${common_headers})
  if(name IN_LIST PURRKING_OPTIMISED_LAYERS)
    target_compile_options(${name} PRIVATE -O2)
  endif()
endfunction()

function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()
