# Installs the build into PREFIX and plays the installed game headless for two seconds from a
# folder outside both trees; every drawing and sound must come from the installed asset folder.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DVOICES=ON|OFF -P InstalledGameTest.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()

set(assets ${PREFIX}/share/velvetmane/assets)
if(VOICES AND NOT EXISTS ${assets}/audio/voices/letter_a.wav)
  message(FATAL_ERROR "the generated letter voices were not installed into ${assets}")
endif()

set(elsewhere ${PREFIX}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})
execute_process(COMMAND ${PREFIX}/bin/velvetmane --headless --seconds 2 --data-dir ${PREFIX}/data
                WORKING_DIRECTORY ${elsewhere}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${status}:\n${log}")
endif()
if(NOT log MATCHES "assets from '${assets}'")
  message(FATAL_ERROR "the installed game did not read ${assets}:\n${log}")
endif()
if(log MATCHES "not found|cannot be read|missing")
  message(FATAL_ERROR "the installed game missed a file:\n${log}")
endif()
