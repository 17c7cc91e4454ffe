# Builds assets/ into the folder of that name beside the programs. The scripts remake only what has changed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_file(PAMPER_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)

set(built ${CMAKE_BINARY_DIR}/assets)
configure_file(${PAMPER_FONT} ${built}/fonts/Quicksand-Bold.ttf COPYONLY)
set(products "")

foreach(kind art sound)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS assets/${kind}/*)
    add_custom_command(
        OUTPUT ${kind}.stamp
        COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/tools/assets/${kind}.py --out ${built}/${kind}
        COMMAND ${CMAKE_COMMAND} -E touch ${kind}.stamp
        DEPENDS ${sources} tools/assets/${kind}.py tools/assets/products.py
        COMMENT "Building the ${kind}")
    list(APPEND products ${kind}.stamp)
endforeach()

foreach(file settings.json remote-config.json)
    add_custom_command(
        OUTPUT ${built}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/${file} ${built}/${file}
        DEPENDS assets/${file})
    list(APPEND products ${built}/${file})
endforeach()

add_custom_target(assets ALL DEPENDS ${products})
