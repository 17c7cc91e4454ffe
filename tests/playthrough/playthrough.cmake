# The whole game played by pointer: the map from level 1 to 25 and round, under the shipped remote values and with every
# flag off, straight and as a child would, and each entry of the category menu, straight, as a child would and left by
# Home on the way. The shipped map, one sloppy seed of it and every entry played straight and as a child would are played
# with the hints checked: each act where its glove shows it, on a thing large enough.
set(playthrough ${CMAKE_CURRENT_LIST_DIR}/playthrough.py)
set(flags_off ${CMAKE_CURRENT_LIST_DIR}/flags_off.json)
# Each name is followed by its options, separated by commas.
set(playthroughs
    "Shipped" "--check-hints"
    "FlagsOff" "--remote,${flags_off}"
    "SloppySeed1" "--seed,1,--check-hints"
    "SloppySeed2" "--seed,2"
    "SloppySeed3FlagsOff" "--seed,3,--remote,${flags_off}"
    "SloppySeed4FlagsOff" "--seed,4,--remote,${flags_off}"
    "HomeSeed5" "--seed,5,--home"
    "HomeSeed6FlagsOff" "--seed,6,--home,--remote,${flags_off}")
while(playthroughs)
    list(POP_FRONT playthroughs name options)
    string(REPLACE "," ";" options "${options}")
    add_test(NAME playthrough.${name} COMMAND Python3::Interpreter ${playthrough} $<TARGET_FILE:playtest> ${options})
    set_tests_properties(playthrough.${name} PROPERTIES TIMEOUT 1800 ENVIRONMENT "${test_environment}")
endwhile()

foreach(category ear face legs teeth upper-lips bottom-lips older-ear)
    foreach(style "" "--sloppy" "--sloppy,--home")
        string(REPLACE "--" "." suffix "${style}")
        string(REPLACE "," "" suffix "${suffix}")
        # A play left by Home is checked for what Home leaves, not for its hints.
        set(hints --check-hints)
        if(style MATCHES "home")
            set(hints "")
        endif()
        string(REPLACE "," ";" style "${style}")
        add_test(NAME playthrough.category.${category}${suffix}
                 COMMAND Python3::Interpreter ${playthrough} $<TARGET_FILE:playtest> --category ${category} ${style} ${hints})
        set_tests_properties(playthrough.category.${category}${suffix} PROPERTIES TIMEOUT 900 ENVIRONMENT "${test_environment}")
    endforeach()
endforeach()

# A damaged or missing picture or sound of the build fails the playtest, in one line naming it.
add_test(NAME playthrough.DamagedAssetsFailThePlaytest
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/damaged_assets.py $<TARGET_FILE:playtest>)
set_tests_properties(playthrough.DamagedAssetsFailThePlaytest PROPERTIES TIMEOUT 600 ENVIRONMENT "${test_environment}")

# A data folder of 200 KB, which other files fill: every coin shown is kept.
add_test(NAME playthrough.KeepsEveryCoinOnASmallFullDisk
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/small_disk.py $<TARGET_FILE:playtest>)
set_tests_properties(playthrough.KeepsEveryCoinOnASmallFullDisk
                     PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77 ENVIRONMENT "${test_environment}")
