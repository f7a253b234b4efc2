# One static library per layer of src/, bottom to top, each with its own source list. A
# layer may include only its own headers and those of the layers below it that it uses
# (USES); a program, tool, test or benchmark those of the layers it names. Every include path
# is src/ itself, so that a header is "layer/File.h" and compilers and tools name the real
# file; the table is held by cmake/LayerCheck.cmake at configure time and at every build
# that changed a source: an include that runs the wrong way (#include "ega/..." in
# src/session/) is an error with its file and line. Included by the top CMakeLists.txt (the
# glyph table's rule is defined there); the check runs once every target of the tree is
# known, at the end of the top folder's configuration.

# `target` includes "layer/File.h" from src/, of the given layers only (`name` names it in
# the check's messages).
function(ehoardy_include_folder target name)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    set_property(TARGET ${target} PROPERTY EHOARDY_VIEW ${name})
    set_property(TARGET ${target} PROPERTY EHOARDY_SEES ${ARGN})
    set_property(GLOBAL APPEND PROPERTY EHOARDY_VIEW_TARGETS ${target})
endfunction()

# ehoardy_layer(NAME SOURCES files... USES layers... LINKS libraries...): the library
# ehoardy_NAME from src/NAME/, seeing NAME and the USES layers, linked to LINKS.
function(ehoardy_layer name)
    cmake_parse_arguments(LAYER "" "" "SOURCES;USES;LINKS" ${ARGN})
    list(TRANSFORM LAYER_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/${name}/)
    add_library(ehoardy_${name} STATIC ${LAYER_SOURCES})
    target_include_directories(ehoardy_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(ehoardy_${name} PUBLIC ${LAYER_LINKS})
    set_property(GLOBAL APPEND PROPERTY EHOARDY_LAYER_NAMES ${name})
    set_property(GLOBAL PROPERTY EHOARDY_LAYER_${name}_SEES ${name} ${LAYER_USES})
endfunction()

# A line of the layer table: set(NAME "value"...), appended to the text in `out`.
function(_ehoardy_table_line out name)
    set(line "set(${name}")
    foreach(value IN LISTS ARGN)
        string(APPEND line " \"${value}\"")
    endforeach()
    set(${out} "${${out}}${line})\n" PARENT_SCOPE)
endfunction()

# The layer table for cmake/LayerCheck.cmake, checked now and again at every build that
# changed a source of the project (before anything is compiled).
function(ehoardy_check_layers)
    set(table ${CMAKE_BINARY_DIR}/layer-table.cmake)
    get_property(layers GLOBAL PROPERTY EHOARDY_LAYER_NAMES)
    get_property(targets GLOBAL PROPERTY EHOARDY_VIEW_TARGETS)
    set(text "")
    _ehoardy_table_line(text EHOARDY_CHECK_ROOT ${CMAKE_SOURCE_DIR})
    _ehoardy_table_line(text EHOARDY_CHECK_LAYERS ${layers})
    set(views "")
    foreach(layer IN LISTS layers)
        get_property(sees GLOBAL PROPERTY EHOARDY_LAYER_${layer}_SEES)
        _ehoardy_table_line(text EHOARDY_CHECK_${layer}_NAME ${layer})
        _ehoardy_table_line(text EHOARDY_CHECK_${layer}_SEES ${sees})
        _ehoardy_table_line(text EHOARDY_CHECK_${layer}_FOLDER ${CMAKE_SOURCE_DIR}/src/${layer})
        _ehoardy_table_line(text EHOARDY_CHECK_${layer}_DIRS ${CMAKE_SOURCE_DIR}/src)
        list(APPEND views ${layer})
    endforeach()
    foreach(target IN LISTS targets)
        get_target_property(name ${target} EHOARDY_VIEW)
        set(view ${target})
        get_target_property(sees ${target} EHOARDY_SEES)
        get_target_property(sources ${target} SOURCES)
        get_target_property(base ${target} SOURCE_DIR)
        get_target_property(dirs ${target} INCLUDE_DIRECTORIES)
        set(files "")
        foreach(source IN LISTS sources)
            get_filename_component(source ${source} ABSOLUTE BASE_DIR ${base})
            if(NOT source MATCHES "^${CMAKE_BINARY_DIR}/")
                list(APPEND files ${source})
            endif()
        endforeach()
        list(FILTER dirs INCLUDE REGEX "^${CMAKE_SOURCE_DIR}/")
        _ehoardy_table_line(text EHOARDY_CHECK_${view}_NAME ${name})
        _ehoardy_table_line(text EHOARDY_CHECK_${view}_SEES ${sees})
        _ehoardy_table_line(text EHOARDY_CHECK_${view}_FILES ${files})
        _ehoardy_table_line(text EHOARDY_CHECK_${view}_DIRS ${dirs})
        list(APPEND views ${view})
    endforeach()
    _ehoardy_table_line(text EHOARDY_CHECK_VIEWS ${views})
    file(CONFIGURE OUTPUT ${table} CONTENT "${text}")

    include(${CMAKE_SOURCE_DIR}/cmake/LayerCheck.cmake)
    ehoardy_check_layer_table(${table})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS LIST_DIRECTORIES false
         ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp
         ${CMAKE_SOURCE_DIR}/tools/*.h ${CMAKE_SOURCE_DIR}/tools/*.cpp
         ${CMAKE_SOURCE_DIR}/tests/*.h ${CMAKE_SOURCE_DIR}/tests/*.cpp
         ${CMAKE_SOURCE_DIR}/bench/*.h ${CMAKE_SOURCE_DIR}/bench/*.cpp)
    set(stamp ${CMAKE_BINARY_DIR}/layer-check.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DTABLE=${table} -P ${CMAKE_SOURCE_DIR}/cmake/LayerCheck.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources} ${table} ${CMAKE_SOURCE_DIR}/cmake/LayerCheck.cmake
        COMMENT "Checking the includes against the layer table")
    add_custom_target(layer_check DEPENDS ${stamp})
    foreach(layer IN LISTS layers)
        add_dependencies(ehoardy_${layer} layer_check)
    endforeach()
endfunction()

# The text and number forms, and the error numbers, that every layer shares.
ehoardy_layer(shared SOURCES CodePage437.cpp ErrorNumbers.cpp Text.cpp Utf8.cpp)

# What DOS and the BIOS gave the game, and the caller's line of the remote edition. SDL2 is
# loaded when the window opens (platform/sdl/SdlLibrary.cpp): only its headers are needed,
# and only here. libsodium signs the league's files (platform/Signing.cpp), here alone.
ehoardy_layer(platform
    SOURCES
        Clock.cpp Console.cpp Display.cpp Failure.cpp FileLock.cpp Files.cpp Framebuffer.cpp
        LocaleCharset.cpp
        MouseDriver.cpp PlatformFactory.cpp Png.cpp ProgramEnd.cpp ProgramStart.cpp
        QuietStandardError.cpp ScreenlessPlatform.cpp ScreenlessPlatformFactory.cpp
        SharpScaler.cpp Signals.cpp Signing.cpp StandardStreams.cpp SystemLog.cpp
        TextScreen.cpp Trace.cpp WindowSize.cpp
        line/CallerLine.cpp line/DescriptorLine.cpp line/HandOffVariables.cpp
        line/LineKeyboard.cpp line/LinePlatform.cpp line/LinePlatformFactory.cpp
        line/LineStream.cpp line/MouseReports.cpp line/RawTerminal.cpp line/RealLinePlatform.cpp
        line/SocketLine.cpp line/SocketText.cpp line/TelnetFilter.cpp line/TerminalKeys.cpp
        line/TerminalLine.cpp line/TerminalMouse.cpp
        real/RealPlatform.cpp real/TerminalInput.cpp
        script/Script.cpp script/ScriptFile.cpp script/ScriptRunner.cpp
        script/ScriptedLinePlatform.cpp script/ScriptedPlatform.cpp
        script/ScriptedScreenlessPlatform.cpp
        sdl/SdlDisplay.cpp sdl/SdlLibrary.cpp sdl/X11Connection.cpp
    USES shared
    LINKS ehoardy_shared)
target_include_directories(ehoardy_platform PRIVATE ${SDL2_INCLUDE_DIRS})
target_link_libraries(ehoardy_platform PRIVATE PNG::PNG ZLIB::ZLIB PkgConfig::SODIUM
                                               ${CMAKE_DL_LIBS})

# The rules and the parsers of every format: functions of their own data, no platform.
ehoardy_layer(rules
    SOURCES
        Base64.cpp BbsDevFormat.cpp Bookings.cpp Bulletin.cpp CallInfoFormat.cpp CallerInfo.cpp
        CommandLine.cpp Config.cpp DayCounters.cpp Dice.cpp Door32SysFormat.cpp DoorSysFormat.cpp
        DorInfoFormat.cpp DropFileFormats.cpp ExchangeRecords.cpp FlowFile.cpp FtnAddress.cpp
        HallOfFame.cpp HandOff.cpp InstructionPages.cpp LastUserFormat.cpp LeagueAdmission.cpp
        LeagueBulletin.cpp LeagueCheck.cpp LeagueConfig.cpp LeagueFile.cpp LeagueFileName.cpp
        LeagueListing.cpp LeagueMonths.cpp LeagueTable.cpp
        NameCapitalisation.cpp OpponentChoices.cpp PcboardFormat.cpp PlayerFileEdits.cpp
        PlayerListing.cpp PlayerRecord.cpp RandomSource.cpp Ranking.cpp SelectionMoves.cpp
        Standings.cpp
        TerminalCodes.cpp ToolCommandLine.cpp TurnRules.cpp Usage.cpp WebPages.cpp
    USES shared
    LINKS ehoardy_shared)

# The game's look: for every text of every screen its place, words and colours (attributes
# of the game's palette), the texts composed of pieces; what both front-ends draw.
ehoardy_layer(look
    SOURCES BoardPicture.cpp BoardTexts.cpp ScreenTexts.cpp
    USES rules shared
    LINKS ehoardy_rules)

# The error trap and its log.
ehoardy_layer(trap
    SOURCES ErrorTrap.cpp
    USES rules platform shared
    LINKS ehoardy_rules ehoardy_platform)

# One place per file of the game folder, every step inside the error trap.
ehoardy_layer(files
    SOURCES
        BulletinFiles.cpp ConfigFile.cpp ConfigSettings.cpp DropFile.cpp Exchange.cpp
        ExchangeBackup.cpp ExchangeFiles.cpp HallOfFameFile.cpp HandOffFile.cpp HandOffReading.cpp Inbound.cpp
        InstructionsFile.cpp LeagueBackup.cpp LeagueBulletinFiles.cpp LeagueInspection.cpp
        LeagueKey.cpp LeagueLock.cpp LeagueSettingsFile.cpp LeagueStandingsFile.cpp
        MonthTables.cpp OwnStandings.cpp PlayerFile.cpp PlayerFileEdits.cpp Sending.cpp
        ToolRun.cpp WebPageFiles.cpp WholeFile.cpp
    USES trap rules platform shared
    LINKS ehoardy_trap)

# The program: its path, the key input, the games and the league's screens, drawn through
# the front-end interfaces of session/Screens.h.
ehoardy_layer(session
    SOURCES
        Bookings.cpp CallerIdentity.cpp CallerNotices.cpp ComputerTurn.cpp DiceOnBoard.cpp GameBoard.cpp
        GameFlow.cpp GameStart.cpp KeyInput.cpp MakeUpDays.cpp NameEntry.cpp ProgramPath.cpp
        Run.cpp ScoreScreens.cpp Selection.cpp StartUp.cpp
    USES files trap look rules platform shared
    LINKS ehoardy_files ehoardy_look)

# The EGA surface, the text renderer with the glyph tables made at build time, the screen's
# set-up and pictures, the mouse layer.
ehoardy_layer(display
    SOURCES Glyphs.cpp ImageBlock.cpp Mouse.cpp ScreenSetup.cpp Surface.cpp TextRenderer.cpp
    USES platform shared
    LINKS ehoardy_platform)
target_sources(ehoardy_display PRIVATE ${GLYPHS_CPP})

# The local front-end: the board, the screens and the pointer on the EGA screen.
ehoardy_layer(ega
    SOURCES ClickMap.cpp EgaBoard.cpp EgaPointer.cpp EgaScreen.cpp EgaScreens.cpp
    USES session display look rules platform shared
    LINKS ehoardy_session ehoardy_display)

# The remote front-end: the board, the screens and the pointer as cells of the caller's screen,
# sent by the encoder for the caller's terminal or as plain lines; its colours and pictures.
ehoardy_layer(remote
    SOURCES
        AnsiColours.cpp BoardArt.cpp BoardClicks.cpp CallerTerminal.cpp CellScreen.cpp
        DieFaces.cpp PlainText.cpp RemoteBoard.cpp RemoteFrontEnd.cpp RemoteScreen.cpp
        RemoteScreens.cpp TerminalEncoder.cpp TerminalLook.cpp TerminalShot.cpp
    USES session display look rules platform shared
    LINKS ehoardy_session ehoardy_display)

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL ehoardy_check_layers)

# Every layer, for the entries, the tools, the tests and the benchmarks that use them.
set(EHOARDY_LAYERS shared platform rules look trap files session display ega remote)
