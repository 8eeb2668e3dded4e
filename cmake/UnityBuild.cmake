# The ci, tsan and fuzz presets build in batches of sources (CMAKE_UNITY_BUILD):
# a sanitizer build spends most of its time on what every source includes.
# The sources below define helpers in an anonymous namespace under a name
# another source of their target uses too; they compile on their own.
function(septet_compile_alone directory)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/${directory}/)
  set_source_files_properties(${ARGN} DIRECTORY ${PROJECT_SOURCE_DIR}/${directory}
                              PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

septet_compile_alone(engine net/CurlWebRequests.cpp)
septet_compile_alone(engine/sdl TextPainter.cpp)
septet_compile_alone(tools/dictionary DerivedForms.cpp)
septet_compile_alone(app Launcher.cpp cli/LevelsCommand.cpp cli/LevelsVerify.cpp cli/WordsCommand.cpp)
if(SEPTET_BUILD_TESTS)
  septet_compile_alone(tests game/Scripts/Dovuv/BoardKeyboardTest.cpp game/Scripts/HintGridPanelTest.cpp game/Scripts/HintGridTest.cpp game/Scripts/NivellPrefabTest.cpp
                       library/Coins/DailyCoinsManagerTest.cpp)
endif()
