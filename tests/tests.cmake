find_package(GTest REQUIRED)
include(GoogleTest)

# Each folder of tests/ is one program. Those above the platform have the whole game and the playtest's player at hand.
file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_LIST_DIR} tests/*)
file(GLOB support CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC engine GTest::gmock GTest::gtest_main)
use_precompiled_headers(test_support)

# Sanitized builds check for leaks, but not in the system's libraries.
set(test_environment LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/leaks.supp:print_suppressions=0)

foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    if(folder MATCHES "^(support|modules)$" OR NOT sources)
        continue()
    elseif(folder MATCHES "^(engine|platform)$")
        set(uses ${folder})
    else()
        set(uses player)
    endif()
    add_program(${folder}_tests SOURCES ${sources} USES ${uses} test_support)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${folder}.
                         PROPERTIES ENVIRONMENT "${test_environment}")
endforeach()
# A library that the leak checker's test loads as it runs.
add_library(thread_slot MODULE tests/modules/thread_slot.cpp)
target_compile_definitions(engine_tests PRIVATE THREAD_SLOT_LIBRARY="$<TARGET_FILE:thread_slot>")
add_dependencies(engine_tests thread_slot)

# The real game in a real window on a display of its own, and how it fails without one. Each test waits for what the
# game draws or stores before its next act, so that a loaded machine only makes it slower. A replay plays its recording
# at the recording's pace, so its game is given a second processor to keep up with it. The long tables are played in
# shares side by side, every row in one of them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(window_cases
    StartsShowsTheMapAndTakesAClick PlaysOnWhateverItsDataFolderHolds ReplaysWhatThePlaytestDid
    ReplaysLevelOneToTheClaimAndKeepsTheCoins ReplaysTheLegLevelToItsClaim KeepsAClaimOrAPurchaseKilledRightAfterIt
    RefusesASecondCopyOnTheSameFolder PlaysASavedGameFromAFolderItCannotWrite BackClosesTheSettingsAndThenOffersToQuit
    OpensTheMapOnBrokenSettings NamesADamagedPictureOrFontOnce WithoutADisplaySaysSoAndFails
    WithoutItsAssetsSaysSoAndFails WithoutOpenGlEs3SaysSoAndFails)
foreach(share RANGE 1 5)
    list(APPEND window_cases KeepsItsCoinsWhateverBefallsItsFiles:${share}/5)
endforeach()
foreach(share RANGE 1 4)
    list(APPEND window_cases KeepsEveryCoinPaidWhenThePowerFails:${share}/4)
endforeach()
foreach(case IN LISTS window_cases)
    # KeepsEveryCoinPaidWhenThePowerFails:1/4 is the test window.KeepsEveryCoinPaidWhenThePowerFails.1of4.
    string(REGEX REPLACE ":([0-9]+)/([0-9]+)$" ".\\1of\\2" name ${case})
    string(REGEX REPLACE "[:/]" "-" folder ${case})
    add_test(NAME window.${name}
             COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/window/window_test.py $<TARGET_FILE:pamper> ${case}
                     ${CMAKE_BINARY_DIR}/window/${folder} $<TARGET_FILE:playtest>)
    # A case that the machine cannot run says why and is skipped.
    set_tests_properties(window.${name} PROPERTIES TIMEOUT 400 SKIP_RETURN_CODE 77 ENVIRONMENT "${test_environment}")
    if(case MATCHES "^Replays")
        set_tests_properties(window.${name} PROPERTIES PROCESSORS 2)
    endif()
endforeach()
# Building without sudo, as a user who is not root, with packages missing.
add_test(NAME tools.BuildWithoutSudoSaysWhatToInstall
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tools/build_script_test.py ${CMAKE_SOURCE_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/playthrough/playthrough.cmake)
