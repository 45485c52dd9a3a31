# The walls between the rooms, kept by the build: each case compiles one small file as a file of
# its room is compiled (the room's include folders, definitions, options and the headers of its
# precompiled header) and expects it to build or to fail for the reason given. Each failing case
# has a twin that differs only in what the wall forbids and must build, so that a failure for any
# other reason (a wrong flag, a header renamed) fails this test instead of passing it.
#   cmake -DCOMPILER=... -DWORK=... -DFLAGS=... -D<room>_INCLUDES=... -D<room>_DEFINES=...
#         -D<room>_OPTIONS=... -D<room>_PCH=... -P RoomWallsTest.cmake
# Lists arrive joined with "|".
cmake_minimum_required(VERSION 3.20)
file(MAKE_DIRECTORY "${WORK}")
set(failures 0)

# compile_case(NAME ROOM MODE EXPECT SOURCE [MESSAGE])
#   MODE is "compile" (the whole file, as the room's precompiled header gives it) or "includes"
#   (only finding the headers it includes, which is quicker); EXPECT is "builds" or "fails", and a
#   failure must name MESSAGE in the compiler's output.
function(compile_case name room mode expect source)
  set(message "${ARGV5}")
  foreach(part INCLUDES DEFINES OPTIONS PCH)
    string(REPLACE "|" ";" ${part} "${${room}_${part}}")
  endforeach()
  string(REPLACE "|" ";" flags "${FLAGS}")
  if(mode STREQUAL "compile")
    set(args -std=gnu++17 -fsyntax-only ${flags})
  else()
    set(args -std=gnu++17 -E -o /dev/null ${flags})
    set(PCH "")
  endif()
  foreach(dir ${INCLUDES})
    list(APPEND args "-I${dir}")
  endforeach()
  foreach(definition ${DEFINES})
    list(APPEND args "-D${definition}")
  endforeach()
  list(APPEND args ${OPTIONS})
  # What the room's precompiled header gives every file of the room, given here as text.
  foreach(header ${PCH})
    string(REGEX REPLACE "^<(.*)>$" "\\1" header "${header}")
    list(APPEND args -include "${header}")
  endforeach()
  set(file "${WORK}/${name}.cpp")
  file(WRITE "${file}" "${source}")
  execute_process(COMMAND "${COMPILER}" ${args} "${file}" RESULT_VARIABLE result OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  set(ok FALSE)
  if(expect STREQUAL "builds" AND result EQUAL 0)
    set(ok TRUE)
  elseif(expect STREQUAL "fails" AND NOT result EQUAL 0 AND out MATCHES "${message}")
    set(ok TRUE)
  endif()
  if(ok)
    message(STATUS "${name} (${room}): ${expect}, as it should")
  else()
    message(STATUS "${name} (${room}): should ${expect} (${message}) but exit was ${result}:\n${out}")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

# A model file that makes a dialog with a button, including no window header: the model's own
# headers and its precompiled header must not declare them.
set(dialog_body "
void MakeADialog()
{
    wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, \"Probe\");
    new wxButton(dialog, wxID_OK, \"OK\");
}
")
set(model_headers "#include \"model/Document.h\"\n#include \"model/Label.h\"\n#include \"model/Page.h\"\n#include \"model/Question.h\"\n#include <wx/dc.h>\n")
compile_case(ModelMakesADialog model compile fails "${model_headers}${dialog_body}" "wxDialog")
compile_case(ModelIncludingWindowsMakesADialog model compile builds
  "${model_headers}#include <wx/button.h>\n#include <wx/dialog.h>\n${dialog_body}")

# A header of a room above, or beside, is not found from a room; its twin finds the same header
# from the header's own room.
# room, a header it may not see
set(walls
  "model|widgets/TextBox.h"
  "model|shell/MainFrame.h"
  "widgets|quiz/TrueFalseDialog.h"
  "platform|widgets/TextBox.h"
  "images|platform/FilePrompt.h"
  "puzzles|kinds/KindTable.h"
  "quiz|puzzles/WordBank.h"
  "kinds|shell/Viewer.h")
foreach(wall ${walls})
  string(REPLACE "|" ";" wall "${wall}")
  list(GET wall 0 room)
  list(GET wall 1 above)
  string(REGEX REPLACE "/.*" "" home "${above}")
  string(MAKE_C_IDENTIFIER "${home}_sees_${above}" twin)
  string(MAKE_C_IDENTIFIER "${room}_reaches_${above}" name)
  compile_case(${twin} ${home} includes builds "#include \"${above}\"\n")
  # GCC: "widgets/TextBox.h: No such file or directory"; clang: "'widgets/TextBox.h' file not found".
  compile_case(${name} ${room} includes fails "#include \"${above}\"\n" "${above}(' file not found|: No such file)")
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the room walls did not hold")
endif()
