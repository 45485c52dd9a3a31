# The walls between the rooms, each tried by a file that crosses it beside a twin that differs only
# in what the wall forbids and must get through, so that a refusal for any other reason (a wrong
# flag, a header renamed) fails this test instead of passing it. Three keepers are tried:
# - the compiler, given a room's files' flags: a header of a room above or beside is not found,
#   and the model's precompiled header declares no window;
# - scripts/check-includes, on a copy of the rooms with the file planted in one of them: every
#   header a room's file includes, however it is reached, must be of the room, of a room under it
#   or one that cmake/Rooms.txt lets the room use;
# - the linker: a room's whole library with the file added, linked with only the rooms under it.
#   cmake -DCOMPILER=... -DSOURCE=... -DBUILD=... -DROOMS=... -DWORK=... -DFLAGS=...
#         -D<room>_INCLUDES=... -D<room>_DEFINES=... -D<room>_OPTIONS=... -D<room>_PCH=...
#         -P RoomWallsTest.cmake
# Lists arrive joined with "|"; a room is named by its folder with "/" as "_" (kinds_basic).
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failures 0)

# verdict(NAME WHERE EXPECT RESULT OUTPUT [MESSAGE]): EXPECT is "builds" or "fails"; a failure
# must name MESSAGE in its output.
function(verdict name where expect result out)
  set(message "${ARGV5}")
  set(ok FALSE)
  if(expect STREQUAL "builds" AND result EQUAL 0)
    set(ok TRUE)
  elseif(expect STREQUAL "fails" AND NOT result EQUAL 0 AND out MATCHES "${message}")
    set(ok TRUE)
  endif()
  if(ok)
    message(STATUS "${name} (${where}): ${expect}, as it should")
  else()
    message(STATUS "${name} (${where}): should ${expect} (${message}) but exit was ${result}:\n${out}")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

# compile_case(NAME ROOM MODE EXPECT SOURCE [MESSAGE])
#   MODE is "compile" (the whole file, as the room's precompiled header gives it) or "includes"
#   (only finding the headers it includes, which is quicker).
function(compile_case name room mode expect source)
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
    list(APPEND args -include "${header}")
  endforeach()
  set(file "${WORK}/${name}.cpp")
  file(WRITE "${file}" "${source}")
  execute_process(COMMAND "${COMPILER}" ${args} "${file}" RESULT_VARIABLE result OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  verdict(${name} "${room}, compiled" ${expect} "${result}" "${out}" "${ARGV5}")
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# A model file that makes a dialog with a button, including no window header: the model's own
# headers and its precompiled header must not declare them. Its twin names the window headers
# and builds (the compiler cannot tell a room's headers apart; scripts/check-includes refuses the
# include, below).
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
  "kinds|shell/Viewer.h"
  "kinds/basic|quiz/TrueFalseQuestion.h"
  "kinds/basic|puzzles/WordBank.h"
  "kinds/basic|kinds/KindTable.h"
  "kinds/basic|kinds/algebra/Equation.h"
  "kinds/algebra|quiz/TrueFalseQuestion.h"
  "kinds/algebra|kinds/KindTable.h")
string(REPLACE "|" ";" rooms "${ROOMS}")
# The room whose folder holds a path: the longest room folder it starts with.
function(home_of path out)
  set(best "")
  foreach(folder ${rooms})
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" bestLength)
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0 AND length GREATER bestLength)
      set(best ${folder})
    endif()
  endforeach()
  string(REPLACE "/" "_" best "${best}")
  set(${out} ${best} PARENT_SCOPE)
endfunction()
foreach(wall ${walls})
  string(REPLACE "|" ";" wall "${wall}")
  list(GET wall 0 room)
  list(GET wall 1 above)
  string(REPLACE "/" "_" room "${room}")
  home_of("${above}" home)
  string(MAKE_C_IDENTIFIER "${home}_sees_${above}" twin)
  string(MAKE_C_IDENTIFIER "${room}_reaches_${above}" name)
  compile_case(${twin} ${home} includes builds "#include \"${above}\"\n")
  # GCC: "widgets/TextBox.h: No such file or directory"; clang: "'widgets/TextBox.h' file not found".
  compile_case(${name} ${room} includes fails "#include \"${above}\"\n" "${above}(' file not found|: No such file)")
endforeach()

# The include check, on a copy of the rooms: each case plants its files in the copy, checks the
# first of them and takes them away again.
set(tree "${WORK}/tree")
foreach(folder ${rooms})
  if(NOT folder MATCHES "/")
    file(COPY "${SOURCE}/${folder}" DESTINATION "${tree}")
  endif()
endforeach()
# check_case(NAME EXPECT MESSAGE PATH CONTENT [PATH CONTENT...]): a CONTENT "->TARGET" plants a
# link to TARGET. The pairs are read by position: a content's ";" would split a list.
function(check_case name expect message)
  set(files)
  math(EXPR last "${ARGC} - 1")
  foreach(at RANGE 3 ${last} 2)
    math(EXPR next "${at} + 1")
    set(path "${ARGV${at}}")
    set(content "${ARGV${next}}")
    list(APPEND files "${tree}/${path}")
    if(content MATCHES "^->(.*)")
      file(CREATE_LINK "${CMAKE_MATCH_1}" "${tree}/${path}" SYMBOLIC)
    else()
      file(WRITE "${tree}/${path}" "${content}")
    endif()
  endforeach()
  list(GET files 0 checked)
  execute_process(COMMAND "${SOURCE}/scripts/check-includes" "${tree}" "${checked}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(REMOVE ${files})
  verdict(${name} "${ARGV3}, checked" ${expect} "${result}" "${out}" "${message}")
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# A file that shows a message box, a print preview, a log window, a notification or a dialog,
# each through a header the model may not use, beside the same file in a room that may use it (or,
# for the headers no room uses, naming a header the model may use instead).
set(shows_a_box "\nvoid TellTheUser()\n{\n    wxMessageBox(\"The page is full.\");\n}\n")
set(not_among "which is not among the headers its room may use")
check_case(ModelIncludesTheWholeToolkit fails "<wx/wx.h>, ${not_among}"
  model/Probe.cpp "#include <wx/wx.h>\n${shows_a_box}")
check_case(ModelIncludesStrings builds ""
  model/Probe.cpp "#include <wx/string.h>\n")
check_case(ModelIncludesThePrintingFramework fails "<wx/prntbase.h>, ${not_among}"
  model/Probe.cpp "#include <wx/prntbase.h>\n\nwxPreviewFrame* preview = nullptr;\n")
check_case(ShellIncludesThePrintingFramework builds ""
  shell/Probe.cpp "#include <wx/prntbase.h>\n\nwxPreviewFrame* preview = nullptr;\n")
check_case(ModelIncludesTheLog fails "<wx/log.h>, ${not_among}"
  model/Probe.cpp "#include <wx/log.h>\n\nvoid Tell()\n{\n    wxLogError(\"The page is full.\");\n}\n")
check_case(ShellIncludesTheLog builds ""
  shell/Probe.cpp "#include <wx/log.h>\n\nvoid Tell()\n{\n    wxLogError(\"The page is full.\");\n}\n")
check_case(ModelIncludesMessageOutput fails "<wx/msgout.h>, ${not_among}"
  model/Probe.cpp "#include <wx/msgout.h>\n\nvoid Tell()\n{\n    wxMessageOutputBest().Printf(\"The page is full.\");\n}\n")
check_case(ModelIncludesFonts builds ""
  model/Probe.cpp "#include <wx/font.h>\n")
check_case(ModelIncludesNotifications fails "<wx/notifmsg.h>, ${not_among}"
  model/Probe.cpp "#include <wx/notifmsg.h>\n\nvoid Tell()\n{\n    wxNotificationMessage(\"Full\").Show();\n}\n")
check_case(ModelIncludesDrawing builds ""
  model/Probe.cpp "#include <wx/dc.h>\n")
check_case(ModelIncludesADialog fails "<wx/dialog.h>, ${not_among}"
  model/Probe.cpp "#include <wx/dialog.h>\n${dialog_body}")
check_case(WidgetsIncludeADialog builds ""
  widgets/Probe.cpp "#include <wx/dialog.h>\n${dialog_body}")

# A room above, reached by a relative path, through a macro, through a header of the model's own or
# through a link in the model's folder; each twin reaches the same header from its own room.
set(above_or_beside "a room above or beside its own")
check_case(ModelIncludesTheShellByARelativePath fails "shell/PageViewGeometry.h \\(shell\\), ${above_or_beside}"
  model/Probe.cpp "#include \"../shell/PageViewGeometry.h\"\n")
check_case(ShellIncludesTheShellByARelativePath builds ""
  shell/Probe.cpp "#include \"../shell/PageViewGeometry.h\"\n")
set(through_a_macro "#define SLATEWISE_PROBE_HEADER \"../shell/PageViewGeometry.h\"\n#include SLATEWISE_PROBE_HEADER\n")
check_case(ModelIncludesTheShellThroughAMacro fails "shell/PageViewGeometry.h \\(shell\\), ${above_or_beside}"
  model/Probe.cpp "${through_a_macro}")
check_case(ShellIncludesTheShellThroughAMacro builds ""
  shell/Probe.cpp "${through_a_macro}")
check_case(ModelIncludesAMessageBoxThroughAHeader fails "model/ProbeBox.h \\(model\\) includes <wx/msgdlg.h>, ${not_among}"
  model/Probe.cpp "#include \"model/ProbeBox.h\"\n${shows_a_box}"
  model/ProbeBox.h "#pragma once\n#include <wx/msgdlg.h>\n")
check_case(WidgetsIncludeAMessageBoxThroughAHeader builds ""
  widgets/Probe.cpp "#include \"widgets/ProbeBox.h\"\n${shows_a_box}"
  widgets/ProbeBox.h "#pragma once\n#include <wx/msgdlg.h>\n")
check_case(ModelIncludesTheShellThroughALink fails "shell/PageViewGeometry.h \\(shell\\), ${above_or_beside}"
  model/Probe.cpp "#include \"model/ProbeLink.h\"\n"
  model/ProbeLink.h "->../shell/PageViewGeometry.h")
check_case(ShellIncludesTheShellThroughALink builds ""
  shell/Probe.cpp "#include \"shell/ProbeLink.h\"\n"
  shell/ProbeLink.h "->PageViewGeometry.h")
# The math kinds stand under the kind table, and the arithmetic under the algebra.
check_case(ArithmeticIncludesTheQuiz fails "quiz/TrueFalseQuestion.h \\(quiz\\), ${above_or_beside}"
  kinds/basic/Probe.cpp "#include \"../../quiz/TrueFalseQuestion.h\"\n")
check_case(KindTableIncludesTheQuiz builds ""
  kinds/Probe.cpp "#include \"../quiz/TrueFalseQuestion.h\"\n")
check_case(ArithmeticIncludesTheAlgebra fails "kinds/algebra/Equation.h \\(kinds/algebra\\), ${above_or_beside}"
  kinds/basic/Probe.cpp "#include \"../algebra/Equation.h\"\n")
check_case(AlgebraIncludesTheArithmetic builds ""
  kinds/algebra/Probe.cpp "#include \"../basic/FractionMath.h\"\n")

# Calls up by declarations of the file's own, which no include check sees: the room's whole
# library with the file, linked with only the rooms under it (CMakeLists.txt makes the programs).
# probe, room that may not call it, room that may
set(calls
  "ShowsErrorMessage|model|widgets|ErrorMessage::Show"
  "FindsPageTop|model|shell|PageViewGeometry::PageTop"
  "ReadsKindTable|kinds/basic|kinds|KindTable::Install")
foreach(call ${calls})
  string(REPLACE "|" ";" call "${call}")
  list(GET call 0 probe)
  list(GET call 1 below)
  list(GET call 2 allowed)
  list(GET call 3 symbol)
  foreach(room ${allowed} ${below})
    string(REPLACE "/" "_" name "${room}")
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD}" --target slatewise_probe_${name}_${probe}
      RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(room STREQUAL allowed)
      verdict(${probe} "${room}, linked" builds "${result}" "${out}")
    else()
      # lld: "undefined symbol: ErrorMessage::Show(...)"; the system's linker: "undefined reference
      # to `ErrorMessage::Show(...)'".
      verdict(${probe} "${room}, linked" fails "${result}" "${out}" "undefined (symbol: |reference to .)${symbol}")
    endif()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the room walls did not hold")
endif()
