# Lays out the game folder at install time (included by the install code of cmake/Install.cmake,
# which sets EHOARDY_PROGRAMS, EHOARDY_MAKE_GAMEDATA, EHOARDY_MAN_PAGES, EHOARDY_GUIDES and
# EHOARDY_STRIP).
#
# Every file the install owns is written beside its place and renamed over it, so a node that
# is playing at the time keeps the program and data it started with, and no file is ever left
# half written. The sysop's settings and the league are never touched: "hoconfig.dta" is
# installed only where there is none, and "hoplayer.dta", "hoardy.hof", the bulletins and
# "ehoerror.log" are the game's own files, which the install neither writes nor removes.

set(gameFolder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${gameFolder}")
# The desktop entry names the folder as it will be after the install (without DESTDIR).
file(REAL_PATH "${CMAKE_INSTALL_PREFIX}" installedFolder)

string(RANDOM LENGTH 8 stagingTag)
set(staging "${gameFolder}/.install-${stagingTag}")
file(MAKE_DIRECTORY "${staging}")

execute_process(COMMAND "${EHOARDY_MAKE_GAMEDATA}" "${staging}" RESULT_VARIABLE madeData)
if(NOT madeData EQUAL 0)
    file(REMOVE_RECURSE "${staging}")
    message(FATAL_ERROR "The game data could not be made in ${staging}")
endif()

# Puts the staged file `name` at `destination` with `mode` (a list of permissions).
function(place name destination)
    file(CHMOD "${staging}/${name}" PERMISSIONS ${ARGN})
    message(STATUS "Installing: ${destination}")
    file(RENAME "${staging}/${name}" "${destination}")
endfunction()

set(programMode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE)
set(dataMode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

foreach(program IN LISTS EHOARDY_PROGRAMS)
    get_filename_component(name "${program}" NAME)
    file(COPY_FILE "${program}" "${staging}/${name}")
    if(EHOARDY_STRIP)
        execute_process(COMMAND "${EHOARDY_STRIP}" "${staging}/${name}" RESULT_VARIABLE stripped)
        if(NOT stripped EQUAL 0)
            message(WARNING "${name} could not be stripped; it is installed as built")
        endif()
    endif()
    place("${name}" "${gameFolder}/${name}" ${programMode})
endforeach()

foreach(name die.img homain0.ega homain1.ega homain2.ega homain3.ega hoplayer.doc)
    place("${name}" "${gameFolder}/${name}" ${dataMode})
endforeach()

if(EXISTS "${gameFolder}/hoconfig.dta")
    message(STATUS "Kept: ${gameFolder}/hoconfig.dta")
else()
    place(hoconfig.dta "${gameFolder}/hoconfig.dta" ${dataMode})
endif()

# The manual pages, for `man -M DIR/man ehoardy`.
file(MAKE_DIRECTORY "${gameFolder}/man/man6")
foreach(page IN LISTS EHOARDY_MAN_PAGES)
    get_filename_component(name "${page}" NAME)
    file(COPY_FILE "${page}" "${staging}/${name}")
    place("${name}" "${gameFolder}/man/man6/${name}" ${dataMode})
endforeach()

# The sysop's guide and the scripted mode's, beside the manual pages.
file(MAKE_DIRECTORY "${gameFolder}/doc")
foreach(guide IN LISTS EHOARDY_GUIDES)
    get_filename_component(name "${guide}" NAME)
    file(COPY_FILE "${guide}" "${staging}/${name}")
    place("${name}" "${gameFolder}/doc/${name}" ${dataMode})
endforeach()

# A desktop entry that starts a game at the console in the game folder. In Exec a path is
# quoted, and `"`, `` ` ``, `$` and `\` in it are escaped; then every `\` of a value is doubled
# and `%` is `%%` (the desktop entry's own rules).
set(program "${installedFolder}/ehoardy")
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quotedProgram "${program}")
string(REPLACE "\\" "\\\\" quotedProgram "${quotedProgram}")
string(REPLACE "%" "%%" quotedProgram "${quotedProgram}")
string(REPLACE "\\" "\\\\" folderValue "${installedFolder}")
file(WRITE "${staging}/ehoardy.desktop" "[Desktop Entry]
Type=Application
Name=Hoardy
GenericName=Dice game
Comment=The game of dice and decisions, at the console
Exec=\"${quotedProgram}\" LOCAL
Path=${folderValue}
Terminal=false
Icon=applications-games
Categories=Game;BoardGame;
")
place(ehoardy.desktop "${gameFolder}/ehoardy.desktop" ${dataMode})

file(REMOVE_RECURSE "${staging}")
