# The steps of the install's layout of the game folder, run by cmake/InstallGameFolder.cmake
# with gameFolder, staging, installedFolder and the EHOARDY_ settings. Any failure ends this
# script; the caller removes the staging folder then.

execute_process(COMMAND "${EHOARDY_MAKE_GAMEDATA}" "${staging}" RESULT_VARIABLE madeData)
if(NOT madeData EQUAL 0)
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
    # Stripped on its way into the staging folder: the program as built, many times larger,
    # never takes the game folder's space.
    set(stripped 1)
    if(EHOARDY_STRIP)
        execute_process(COMMAND "${EHOARDY_STRIP}" -o "${staging}/${name}" "${program}"
                        RESULT_VARIABLE stripped)
    endif()
    if(NOT stripped EQUAL 0)
        if(EHOARDY_STRIP)
            message(WARNING "${name} could not be stripped; it is installed as built")
        endif()
        file(REMOVE "${staging}/${name}")
        file(COPY_FILE "${program}" "${staging}/${name}")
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
