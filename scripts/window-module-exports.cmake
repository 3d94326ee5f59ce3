# Writes the linker's dynamic list of the game executable: every symbol the window module
# (libzr_window.so, opened at run time) may take from it. That is what the module leaves undefined,
# and what it defines weakly (inline functions, template instances, their statics, vtables, type
# info), so the module shares the executable's copy of each rather than keeping a second one.
# Everything else of the engine stays unexported, so start-up binds and pages in no table of it.
# Run as: cmake -DNM=<nm> -DMODULE=<libzr_window.so> -DOUT=<list> -P window-module-exports.cmake
execute_process(COMMAND ${NM} -D --format=posix ${MODULE} OUTPUT_VARIABLE _symbols RESULT_VARIABLE _failed)
if(_failed)
  message(FATAL_ERROR "${NM} cannot read ${MODULE}")
endif()
string(REPLACE "\n" ";" _lines "${_symbols}")
set(_list "{\n")
foreach(_line IN LISTS _lines)
  # posix format: "<name> <type> [<value> <size>]"; the name may carry a "@version".
  if(_line MATCHES "^([^ @]+)(@[^ ]*)? ([UwWVu])( |$)")
    string(APPEND _list "  \"${CMAKE_MATCH_1}\";\n")
  endif()
endforeach()
string(APPEND _list "};\n")
# Rewritten only on a change, so the executable relinks only when the module's needs change.
file(CONFIGURE OUTPUT ${OUT} CONTENT "${_list}" @ONLY)
