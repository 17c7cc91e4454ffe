# The whole game played by pointer: the map from level 1 to 25 and round, under the shipped remote values and with every
# flag off, straight and as a child would, and each entry of the category menu, straight, as a child would and left by
# Home on the way. The shipped map, one sloppy seed of it and every entry played straight and as a child would are played
# with the hints checked: each act where its glove shows it, on a thing large enough. The map, straight and as a child
# would, and every entry as a child would are played again on a machine that draws 13 frames a second, with quick
# strokes that never rest on their goals: every step must end by what the strokes pass over.
set(playthrough ${CMAKE_CURRENT_LIST_DIR}/playthrough.py)
set(flags_off ${CMAKE_CURRENT_LIST_DIR}/flags_off.json)
# The straight plays of the shipped map and of each entry write what the child meets into `records_made`, and one test
# for each level and entry holds it against the record kept in `tests/records/` (`tools/playtest/records`).
set(records_made ${CMAKE_BINARY_DIR}/records)
set(records_kept ${CMAKE_SOURCE_DIR}/tests/records)
set(records ${CMAKE_CURRENT_LIST_DIR}/records.py)
# Each name is followed by its options, separated by commas.
set(playthroughs
    "Shipped" "--check-hints,--records,${records_made}"
    "FlagsOff" "--remote,${flags_off}"
    "SloppySeed1" "--seed,1,--check-hints"
    "SloppySeed2" "--seed,2"
    "SloppySeed3FlagsOff" "--seed,3,--remote,${flags_off}"
    "SloppySeed4FlagsOff" "--seed,4,--remote,${flags_off}"
    "HomeSeed5" "--seed,5,--home"
    "HomeSeed6FlagsOff" "--seed,6,--home,--remote,${flags_off}"
    "FastStrokesSeed8At13Fps" "--seed,8,--fast-strokes,--fps,13")
while(playthroughs)
    list(POP_FRONT playthroughs name options)
    string(REPLACE "," ";" options "${options}")
    add_test(NAME playthrough.${name} COMMAND Python3::Interpreter ${playthrough} $<TARGET_FILE:playtest> ${options})
    set_tests_properties(playthrough.${name} PROPERTIES TIMEOUT 1800 ENVIRONMENT "${test_environment}")
endwhile()
set_tests_properties(playthrough.Shipped PROPERTIES FIXTURES_SETUP records.map)
foreach(level RANGE 1 25)
    set(name level-${level})
    if(level LESS 10)
        set(name level-0${level})
    endif()
    add_test(NAME records.${name} COMMAND Python3::Interpreter ${records} ${records_made}/${name}.txt
                                          ${records_kept}/${name}.txt)
    set_tests_properties(records.${name} PROPERTIES FIXTURES_REQUIRED records.map)
endforeach()

foreach(category ear face legs teeth upper-lips bottom-lips older-ear)
    foreach(style "" "--sloppy" "--sloppy,--home" "--sloppy,--fast-strokes,--fps,13")
        string(REPLACE "--" "." suffix "${style}")
        string(REPLACE "," "" suffix "${suffix}")
        # A play left by Home is checked for what Home leaves, and one of quick strokes for what they pass over, not
        # for its hints.
        set(hints --check-hints)
        if(style MATCHES "home|fast")
            set(hints "")
        endif()
        if(style STREQUAL "")
            set(hints --check-hints --records ${records_made})
        endif()
        string(REPLACE "," ";" style "${style}")
        add_test(NAME playthrough.category.${category}${suffix}
                 COMMAND Python3::Interpreter ${playthrough} $<TARGET_FILE:playtest> --category ${category} ${style} ${hints})
        set_tests_properties(playthrough.category.${category}${suffix} PROPERTIES TIMEOUT 900 ENVIRONMENT "${test_environment}")
    endforeach()
    set_tests_properties(playthrough.category.${category} PROPERTIES FIXTURES_SETUP records.${category})
    add_test(NAME records.category-${category} COMMAND Python3::Interpreter ${records}
                                                       ${records_made}/category-${category}.txt
                                                       ${records_kept}/category-${category}.txt)
    set_tests_properties(records.category-${category} PROPERTIES FIXTURES_REQUIRED records.${category})
endforeach()

# The situations that no straight play meets, each one short play from the first seed that writes records of its own
# (`tools/playtest/situations.cpp`), each held against the one kept as the map's are: the map with every flag off; music
# and sound switched off in the settings, and the settings' links; Home at a fixed moment in each kind of scene; no
# internet; no ad to give, an ad that fails and one closed early at each rewarded entry; the consent dialogue and its
# links; a remote configuration that lacks each key; and each flag changed while a level runs. Each is a name, its
# options and the records that it writes, separated by commas.
set(flags_off_records "")
foreach(level RANGE 1 25)
    if(level LESS 10)
        set(level 0${level})
    endif()
    string(APPEND flags_off_records ",flags-off-level-${level}")
endforeach()
string(SUBSTRING "${flags_off_records}" 1 -1 flags_off_records)
set(situations
    "flags-off" "--remote,${flags_off}" "${flags_off_records}"
    "sound-off" "" "sound-off"
    "home" "" "home-ear-salon,home-nose,home-leg,home-teeth,home-older-ear"
    "offline" "" "offline"
    "no-ad" "" "no-ad"
    "ad-fails" "" "ad-fails"
    "ad-closed-early" "" "ad-closed-early"
    "consent" "" "consent"
    "lacking-keys" ""
    "lacking-reward,lacking-internetConnectivity,lacking-nextLevelLoading,lacking-tattooModuleCheck,lacking-levelChangesCheck,lacking-tattooModuleSkipCheck,lacking-levelSelectionAd"
    "flag-changed" ""
    "flag-changed-nextLevelLoading,flag-changed-tattooModuleCheck,flag-changed-levelChangesCheck,flag-changed-tattooModuleSkipCheck,flag-changed-levelSelectionAd")
while(situations)
    list(POP_FRONT situations name options made)
    string(REPLACE "," ";" options "${options}")
    string(REPLACE "," ";" made "${made}")
    add_test(NAME playthrough.situation.${name}
             COMMAND $<TARGET_FILE:playtest> --situation ${name} ${options} --records ${records_made})
    set_tests_properties(playthrough.situation.${name} PROPERTIES TIMEOUT 900 ENVIRONMENT "${test_environment}"
                                                                  FIXTURES_SETUP records.situation.${name})
    foreach(record ${made})
        add_test(NAME records.${record} COMMAND Python3::Interpreter ${records} ${records_made}/${record}.txt
                                                ${records_kept}/${record}.txt)
        set_tests_properties(records.${record} PROPERTIES FIXTURES_REQUIRED records.situation.${name})
    endforeach()
endwhile()

# A damaged or missing picture or sound of the build fails the playtest, in one line naming it.
add_test(NAME playthrough.DamagedAssetsFailThePlaytest
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/damaged_assets.py $<TARGET_FILE:playtest>)
set_tests_properties(playthrough.DamagedAssetsFailThePlaytest PROPERTIES TIMEOUT 600 ENVIRONMENT "${test_environment}")

# Each fault of the data folder, its disk or the assets gives the one line of its own, and loses nothing.
add_test(NAME playthrough.EachFaultGivesOneLine
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/log_lines.py $<TARGET_FILE:playtest>)
set_tests_properties(playthrough.EachFaultGivesOneLine PROPERTIES TIMEOUT 600 ENVIRONMENT "${test_environment}")

# A data folder of 200 KB, which other files fill: every coin shown is kept.
add_test(NAME playthrough.KeepsEveryCoinOnASmallFullDisk
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/small_disk.py $<TARGET_FILE:playtest>)
set_tests_properties(playthrough.KeepsEveryCoinOnASmallFullDisk
                     PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77 ENVIRONMENT "${test_environment}")

# A child who copies the glove and nothing else finishes every level: the map straight at 24 frames a second with the
# hints checked, the map as a child would at 13, and each entry of the category menu straight at 24 with the hints
# checked; and two levels whose gloves already lead to their end, one of them as a child would. Each is labelled
# `follow-glove`; those named in `follow_glove_waiting` wait, disabled, for their gloves to be made true.
# `tools/playtest/sweep.py --follow-glove` plays the whole matrix of frame rates and hands.
set(follow_glove_waiting Map24FpsHints MapSloppySeed1At13Fps category.ear category.face category.legs category.teeth
                         category.bottom-lips)
set(follow_glove_plays
    "Map24FpsHints" "--all,--fps,24,--check-hints"
    "MapSloppySeed1At13Fps" "--all,--sloppy,--seed,1,--fps,13"
    "Level16At24FpsHints" "--level,16,--fps,24,--check-hints"
    "Level7SloppySeed2At13Fps" "--level,7,--sloppy,--seed,2,--fps,13")
foreach(category ear face legs teeth upper-lips bottom-lips older-ear)
    list(APPEND follow_glove_plays "category.${category}" "--category,${category},--fps,24,--check-hints")
endforeach()
while(follow_glove_plays)
    list(POP_FRONT follow_glove_plays name options)
    string(REPLACE "," ";" options "${options}")
    add_test(NAME playthrough.follow.${name} COMMAND $<TARGET_FILE:playtest> --follow-glove ${options})
    set_tests_properties(playthrough.follow.${name} PROPERTIES TIMEOUT 900 LABELS follow-glove
                                                               ENVIRONMENT "${test_environment}")
    if(name IN_LIST follow_glove_waiting)
        set_tests_properties(playthrough.follow.${name} PROPERTIES DISABLED TRUE)
    endif()
endwhile()
