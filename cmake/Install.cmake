# The install: `cmake --install build --prefix DIR` lays out a ready game folder in DIR, and
# running it again over that folder is the upgrade (cmake/InstallGameFolder.cmake does it).

# A game folder holds the league's files beside the programs, so it is a folder of its own,
# never /usr/local itself.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set(CMAKE_INSTALL_PREFIX "/opt/hoardy" CACHE PATH "The game folder the install lays out" FORCE)
endif()
option(EHOARDY_INSTALL_STRIP "Strip the programs the install puts into the game folder" ON)

set(EHOARDY_INSTALLED_PROGRAMS ehoardy)
if(TARGET hoardy)
    list(APPEND EHOARDY_INSTALLED_PROGRAMS hoardy)
endif()
if(TARGET hoardy-league)
    list(APPEND EHOARDY_INSTALLED_PROGRAMS hoardy-league)
endif()

# What the install takes its files from: `make run` and `make install` build this alone.
add_custom_target(game_programs)
add_dependencies(game_programs ${EHOARDY_INSTALLED_PROGRAMS} make_gamedata game)

set(installSettings "")
foreach(program IN LISTS EHOARDY_INSTALLED_PROGRAMS)
    string(APPEND installSettings "list(APPEND EHOARDY_PROGRAMS \"$<TARGET_FILE:${program}>\")\n")
endforeach()
foreach(page ehoardy.6 hoardy.6)
    string(APPEND installSettings
           "list(APPEND EHOARDY_MAN_PAGES \"${CMAKE_CURRENT_LIST_DIR}/../docs/man/${page}\")\n")
endforeach()
foreach(guide sysop.md scripted-mode.md)
    string(APPEND installSettings
           "list(APPEND EHOARDY_GUIDES \"${CMAKE_CURRENT_LIST_DIR}/../docs/${guide}\")\n")
endforeach()
if(EHOARDY_INSTALL_STRIP)
    string(APPEND installSettings "set(EHOARDY_STRIP \"${CMAKE_STRIP}\")\n")
endif()
install(CODE "set(EHOARDY_PROGRAMS)\nset(EHOARDY_MAN_PAGES)\nset(EHOARDY_GUIDES)\nset(EHOARDY_STRIP)\n${installSettings}\
set(EHOARDY_MAKE_GAMEDATA \"$<TARGET_FILE:make_gamedata>\")
include(\"${CMAKE_CURRENT_LIST_DIR}/InstallGameFolder.cmake\")")

# The install test runs the install of this build into folders of its own.
if(TARGET ehoardy_tests)
    target_compile_definitions(ehoardy_tests PRIVATE EHOARDY_CMAKE_COMMAND="${CMAKE_COMMAND}"
                                                     EHOARDY_BUILD_DIR="${CMAKE_BINARY_DIR}")
    add_dependencies(ehoardy_tests game_programs)
endif()
