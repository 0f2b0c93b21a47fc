# libFuzzer targets: one per fuzz/<name>_fuzz.cpp, built with clang, ASan and UBSan.
# A target names the source folders it needs on one line, for example
#   // fuzz-sources: framework/files framework/logging engine/core
# Each folder becomes one static library (built once, shared by the targets); the linker takes only
# the objects a target uses, so a folder may hold code the target never calls. An optional second line
#   // fuzz-libraries: sqlite3 httplib_debian
# names libraries (or targets) the target and its folders link with.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "CATGAME_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
endif()
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/httplib_debian.cmake)

add_compile_options(-Wall -Wextra -fno-omit-frame-pointer
                    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
add_compile_definitions(CATGAME_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

file(GLOB FUZZ_TARGET_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzz.cpp)
foreach(src IN LISTS FUZZ_TARGET_SOURCES)
  get_filename_component(name ${src} NAME_WE)
  file(STRINGS ${src} line REGEX "^// fuzz-sources:" LIMIT_COUNT 1)
  if(NOT line)
    message(FATAL_ERROR "${src}: name the source folders it needs in a first-lines comment "
                        "\"// fuzz-sources: folder/a folder/b\"")
  endif()
  string(REGEX REPLACE "^// fuzz-sources:[ ]*" "" dirs "${line}")
  separate_arguments(dirs)
  file(STRINGS ${src} extra REGEX "^// fuzz-libraries:" LIMIT_COUNT 1)
  string(REGEX REPLACE "^// fuzz-libraries:[ ]*" "" extra "${extra}")
  separate_arguments(extra)
  set(libs)
  foreach(dir IN LISTS dirs)
    string(REPLACE "/" "_" lib "fuzzsrc_${dir}")
    if(NOT TARGET ${lib})
      file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
      if(NOT dir_sources)
        message(FATAL_ERROR "${src}: fuzz-sources folder ${dir} has no .cpp files")
      endif()
      add_library(${lib} STATIC ${dir_sources})
      target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR})
      target_link_libraries(${lib} PUBLIC fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
    endif()
    target_link_libraries(${lib} PUBLIC ${extra})
    list(APPEND libs ${lib})
  endforeach()
  add_executable(${name} ${src})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  if(libs)
    list(JOIN libs "," joined)
    target_link_libraries(${name} PRIVATE "$<LINK_GROUP:RESCAN,${joined}>")
  endif()
  target_link_libraries(${name} PRIVATE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endforeach()
