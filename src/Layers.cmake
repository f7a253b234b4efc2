# One static library per layer of src/, bottom to top, each with its own source list. A
# layer sees only the layers below it that it may use: its include path is a folder made
# here, holding links to its own folder of src/ and to theirs alone, so that an include
# that runs the wrong way (#include "ega/..." in src/session/) is "file not found".
# Included by the top CMakeLists.txt (the glyph table's rule is defined there).

# The include folder `name` with links to the given folders of src/, on the target's
# include path. Links of folders no longer listed are removed (the links only, never what
# they point at).
function(ehoardy_include_folder target name)
    set(folder ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${folder})
    file(GLOB present RELATIVE ${folder} ${folder}/*)
    foreach(entry IN LISTS present)
        if(NOT entry IN_LIST ARGN)
            file(REMOVE ${folder}/${entry})
        endif()
    endforeach()
    foreach(layer IN LISTS ARGN)
        if(NOT EXISTS ${folder}/${layer})
            file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${layer} ${folder}/${layer} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PRIVATE ${folder})
endfunction()

# ehoardy_layer(NAME SOURCES files... USES layers... LINKS libraries...): the library
# ehoardy_NAME from src/NAME/, seeing NAME and the USES layers, linked to LINKS.
function(ehoardy_layer name)
    cmake_parse_arguments(LAYER "" "" "SOURCES;USES;LINKS" ${ARGN})
    list(TRANSFORM LAYER_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/${name}/)
    add_library(ehoardy_${name} STATIC ${LAYER_SOURCES})
    ehoardy_include_folder(ehoardy_${name} ${name} ${name} ${LAYER_USES})
    target_link_libraries(ehoardy_${name} PUBLIC ${LAYER_LINKS})
endfunction()

# The text and number forms, and the error numbers, that every layer shares.
ehoardy_layer(shared SOURCES CodePage437.cpp ErrorNumbers.cpp Text.cpp)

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
        line/LineStream.cpp line/RawTerminal.cpp line/RealLinePlatform.cpp line/SocketLine.cpp
        line/SocketText.cpp line/TelnetFilter.cpp line/TerminalKeys.cpp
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
        Base64.cpp Bookings.cpp Bulletin.cpp CallInfoFormat.cpp CallerInfo.cpp CommandLine.cpp
        Config.cpp DayCounters.cpp Dice.cpp Door32SysFormat.cpp DoorSysFormat.cpp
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
        Run.cpp ScoreScreens.cpp ScreenTexts.cpp Selection.cpp StartUp.cpp
    USES files trap rules platform shared
    LINKS ehoardy_files)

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
    USES session display rules platform shared
    LINKS ehoardy_session ehoardy_display)

# The remote front-end: the board, the screens and the pointer as cells of the caller's screen,
# sent by the encoder for the caller's terminal or as plain lines; its colours and pictures.
ehoardy_layer(remote
    SOURCES
        AnsiColours.cpp BoardArt.cpp CallerTerminal.cpp CellScreen.cpp
        DieFaces.cpp PlainText.cpp RemoteBoard.cpp RemoteFrontEnd.cpp RemoteScreen.cpp
        RemoteScreens.cpp TerminalEncoder.cpp TerminalShot.cpp
    USES session display rules platform shared
    LINKS ehoardy_session ehoardy_display)

# Every layer, for the entries, the tools, the tests and the benchmarks that use them.
set(EHOARDY_LAYERS shared platform rules trap files session display ega remote)
