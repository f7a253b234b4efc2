# Lays out the game folder at install time (included by the install code of cmake/Install.cmake,
# which sets EHOARDY_PROGRAMS, EHOARDY_MAKE_GAMEDATA, EHOARDY_MAN_PAGES, EHOARDY_GUIDES and
# EHOARDY_STRIP).
#
# Every file the install owns is made in a staging folder inside the game folder (the
# programs stripped on their way there) and renamed from it over its place, so a node that
# is playing at the time keeps the program and data it started with, and no file is ever left
# half written. The steps run as a script of their own (cmake/InstallGameFolderSteps.cmake), so
# that the staging folder is removed whatever ends them, a failure included. The sysop's
# settings and the league are never touched: "hoconfig.dta" is installed only where there is
# none, and "hoplayer.dta", "hoardy.hof", the bulletins and "ehoerror.log" are the game's own
# files, which the install neither writes nor removes.

set(gameFolder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${gameFolder}")
# The desktop entry names the folder as it will be after the install (without DESTDIR).
file(REAL_PATH "${CMAKE_INSTALL_PREFIX}" installedFolder)

string(RANDOM LENGTH 8 stagingTag)
set(staging "${gameFolder}/.install-${stagingTag}")
file(MAKE_DIRECTORY "${staging}")

execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DgameFolder=${gameFolder}" "-Dstaging=${staging}"
            "-DinstalledFolder=${installedFolder}" "-DEHOARDY_PROGRAMS=${EHOARDY_PROGRAMS}"
            "-DEHOARDY_MAKE_GAMEDATA=${EHOARDY_MAKE_GAMEDATA}"
            "-DEHOARDY_MAN_PAGES=${EHOARDY_MAN_PAGES}" "-DEHOARDY_GUIDES=${EHOARDY_GUIDES}"
            "-DEHOARDY_STRIP=${EHOARDY_STRIP}" -P "${CMAKE_CURRENT_LIST_DIR}/InstallGameFolderSteps.cmake"
    RESULT_VARIABLE laidOut)
file(REMOVE_RECURSE "${staging}")
if(NOT laidOut EQUAL 0)
    message(FATAL_ERROR "The game folder ${gameFolder} could not be laid out (the files already "
                        "renamed into it are whole; nothing else of the install is left there)")
endif()
