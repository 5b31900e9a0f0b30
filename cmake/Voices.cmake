# The spoken clips: the letter names "A" to "Z" and the unicorn's few happy words, spoken at build
# time by espeak-ng and tidied by tools/voices/VoicePolish.cpp into
# <build>/generated/audio/voices/<name>.wav, where AudioClip::load("audio/voices/<name>.wav")
# finds them (in an installed game they sit in the asset folder's audio/voices). Without espeak-ng the build warns and makes none; the game then plays silence for
# them. Include after the vm_engine and vm_game targets exist.

set(VM_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(VM_VOICES_DIR ${VM_GENERATED_DIR}/audio/voices)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/engine/platform/AssetRoot.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS VM_GENERATED_DIR="${VM_GENERATED_DIR}")

find_program(VM_ESPEAK_NG espeak-ng)
if(NOT VM_ESPEAK_NG)
  message(WARNING "espeak-ng not found: the letter voices and the unicorn's words stay silent")
  add_custom_target(voices)
else()
  add_executable(voice_polish ${CMAKE_SOURCE_DIR}/tools/voices/VoicePolish.cpp)
  target_link_libraries(voice_polish PRIVATE vm_engine)
  file(MAKE_DIRECTORY ${VM_VOICES_DIR}/spoken)

  set(VM_VOICE_FILES)
  # vm_speak(<clip name> <words> <espeak-ng options>...)
  function(vm_speak name words)
    set(spoken ${VM_VOICES_DIR}/spoken/${name}.wav)
    set(out ${VM_VOICES_DIR}/${name}.wav)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${VM_ESPEAK_NG} ${ARGN} -w ${spoken} ${words}
      COMMAND voice_polish ${spoken} ${out}
      DEPENDS voice_polish ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
      COMMENT "Speaking ${name}"
      VERBATIM)
    set(VM_VOICE_FILES ${VM_VOICE_FILES} ${out} PARENT_SCOPE)
  endfunction()

  # A warm, breathy voice without roughness, unhurried so a small child hears each letter.
  set(letter_voice -v en-us+f5 -s 130 -p 60)
  foreach(letter A B C D E F G H I J K L M N O P Q R S T U V W X Y Z)
    string(TOLOWER ${letter} lower)
    vm_speak(letter_${lower} ${letter} ${letter_voice})
  endforeach()

  # The unicorn: the same voice, pitched up high and a little quicker.
  set(unicorn_voice -v en-us+f5 -p 92)
  vm_speak(yay "yay!" ${unicorn_voice} -s 150)
  vm_speak(hee_hee "hee hee!" ${unicorn_voice} -s 170)
  vm_speak(yummy "yummy!" ${unicorn_voice} -s 140)
  vm_speak(mmm "[[m'm::]]" ${unicorn_voice} -s 110)
  vm_speak(good_morning "good morning!" ${unicorn_voice} -s 135)
  vm_speak(all_clean "all clean!" ${unicorn_voice} -s 140)
  vm_speak(giggle "hee hee hee!" -v en-us+f5 -p 99 -s 230)

  # The colouring book: a warm grown-up's praise and its invitation to colour.
  set(praise_voice -v en-us+f5 -s 135 -p 70)
  vm_speak(praise_wow "wow!" ${praise_voice})
  vm_speak(praise_so_pretty "so pretty!" ${praise_voice})
  vm_speak(praise_well_done "well done!" ${praise_voice})
  vm_speak(praise_beautiful "beautiful!" ${praise_voice})
  vm_speak(task_lets_colour "let's colour!" ${praise_voice})
  # The grown-ups' gate: the same warm voice sends the child to fetch a grown-up.
  vm_speak(ask_a_grown_up "ask a grown-up!" ${praise_voice})

  add_custom_target(voices DEPENDS ${VM_VOICE_FILES})
  install(FILES ${VM_VOICE_FILES} DESTINATION share/velvetmane/assets/audio/voices)
endif()
add_dependencies(vm_game voices)
