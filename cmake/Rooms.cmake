# The rooms of cmake/Rooms.txt as libraries: each room's library links only the rooms under it
# and sees only their headers (its include folder in the build holds a link to the room alone, so
# a file that includes a room above its own is not found), and is compiled with the headers the
# table gives it ahead of its own. scripts/check-includes reads the same table.
#
# Sets SLATEWISE_ROOMS (every room's folder, from the bottom up) and, for each room FOLDER,
# SLATEWISE_BELOW_<name> and SLATEWISE_AHEAD_<name>, where <name> is slatewise_room_name(FOLDER).

set(SLATEWISE_ROOMS_DIR ${CMAKE_BINARY_DIR}/rooms)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/Rooms.txt)

# kinds/basic is the room kinds_basic, its library slatewise_kinds_basic.
function(slatewise_room_name folder out)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

file(READ ${CMAKE_SOURCE_DIR}/cmake/Rooms.txt table)
string(REPLACE "\\\n" " " table "${table}")
# Each line a list element: the table holds no ";" of its own.
string(REPLACE "\n" ";" table "${table}")
set(SLATEWISE_ROOMS)
foreach(line IN LISTS table)
  if(line MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  string(REGEX REPLACE "[ \t]+" ";" words "${line}")
  list(POP_FRONT words kind key)
  if(kind STREQUAL "room")
    list(APPEND SLATEWISE_ROOMS ${key})
    slatewise_room_name(${key} name)
    set(SLATEWISE_BELOW_${name} ${words})
  elseif(kind STREQUAL "ahead")
    slatewise_room_name(${key} name)
    list(APPEND SLATEWISE_AHEAD_${name} ${words})
  elseif(kind STREQUAL "group")
    set(SLATEWISE_GROUP_${key} ${words})
  endif()
endforeach()

# The items with every @group written out.
function(slatewise_expand out)
  set(result)
  foreach(item ${ARGN})
    if(item MATCHES "^@(.*)")
      slatewise_expand(inner ${SLATEWISE_GROUP_${CMAKE_MATCH_1}})
      list(APPEND result ${inner})
    else()
      list(APPEND result ${item})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

foreach(folder ${SLATEWISE_ROOMS})
  slatewise_room_name(${folder} name)
  # A folder inside the room's that is a room of its own keeps its files.
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(other ${SLATEWISE_ROOMS})
    string(FIND "${other}" "${folder}/" at)
    if(at EQUAL 0)
      list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${other}/")
    endif()
  endforeach()
  add_library(slatewise_${name} STATIC ${sources})
  get_filename_component(parent ${SLATEWISE_ROOMS_DIR}/${name}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${SLATEWISE_ROOMS_DIR}/${name}/${folder} SYMBOLIC)
  target_include_directories(slatewise_${name} PUBLIC ${SLATEWISE_ROOMS_DIR}/${name})
  foreach(below ${SLATEWISE_BELOW_${name}})
    slatewise_room_name(${below} under)
    target_link_libraries(slatewise_${name} PUBLIC slatewise_${under})
  endforeach()
  target_compile_options(slatewise_${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  slatewise_expand(ahead ${SLATEWISE_AHEAD_${name}})
  set(SLATEWISE_AHEAD_${name} ${ahead})
  list(TRANSFORM ahead PREPEND "<")
  list(TRANSFORM ahead APPEND ">")
  target_precompile_headers(slatewise_${name} PRIVATE ${ahead})
endforeach()

# slatewise_room_alone(TARGET ROOM [SOURCE...]): a program of the room's whole library (and the
# sources given, as files of the room) linked with only the rooms under it and the system's
# libraries, so that a call from the room to a room above or beside it is left undefined.
function(slatewise_room_alone target folder)
  slatewise_room_name(${folder} name)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/tests/build/RoomAlone.cpp ${ARGN})
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,slatewise_${name}>")
  foreach(below ${SLATEWISE_BELOW_${name}})
    slatewise_room_name(${below} under)
    target_link_libraries(${target} PRIVATE slatewise_${under})
  endforeach()
endfunction()
