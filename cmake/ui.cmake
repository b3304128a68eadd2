# The windowed game: gfx, kit, shell, views and screens on SDL2.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)

file(GLOB_RECURSE KALLENDRA_UI_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/gfx/*.cpp ${CMAKE_SOURCE_DIR}/kit/*.cpp ${CMAKE_SOURCE_DIR}/shell/*.cpp
  ${CMAKE_SOURCE_DIR}/views/*.cpp ${CMAKE_SOURCE_DIR}/screens/*.cpp
  ${CMAKE_SOURCE_DIR}/platform/sdl/*.cpp)
# The screen driver of the tests is not part of the game.
list(FILTER KALLENDRA_UI_SOURCES EXCLUDE REGEX "/kit/testing/")
add_library(kallendra_ui STATIC ${KALLENDRA_UI_SOURCES})
target_link_libraries(kallendra_ui PUBLIC kallendra_game PkgConfig::SDL2 PkgConfig::PCRE2
  Freetype::Freetype PNG::PNG JPEG::JPEG)
# In batches like the game library: a UI file alone spends most of its
# compile on the headers it shares with its neighbours.
kallendra_unity(kallendra_ui)
kallendra_library_pch(kallendra_ui)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/ui_unbatched.txt KALLENDRA_UI_UNBATCHED REGEX "^[^#]")
list(TRANSFORM KALLENDRA_UI_UNBATCHED PREPEND ${CMAKE_SOURCE_DIR}/)
set_source_files_properties(${KALLENDRA_UI_UNBATCHED} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# The reference scene (tests, smoke test, benchmarks) reads the media folder of the sources.
set_source_files_properties(${CMAKE_SOURCE_DIR}/gfx/reference_scene.cpp PROPERTIES
  COMPILE_DEFINITIONS KALLENDRA_MEDIA_DIR="${CMAKE_SOURCE_DIR}/GameMedia")

# The built-in fonts come from Debian's font packages: copied under their
# built-in names into the build folder, then linked in with the skin and the
# interface pictures. The interface font is a narrow sans (Liberation Sans
# Narrow): the screens' fixed captions and column headers were sized for a
# narrow face, and a wider one cuts them (tests/shell/caption_fit_test.cpp
# measures the faces weighed for it).
set(KALLENDRA_DEJAVU_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of the DejaVu fonts")
set(KALLENDRA_LIBERATION_DIR /usr/share/fonts/truetype/liberation CACHE PATH "Folder of the Liberation fonts")
set(KALLENDRA_UI_FILES_DIR ${CMAKE_BINARY_DIR}/uifiles)
set(KALLENDRA_FONT_MAP
  "${KALLENDRA_LIBERATION_DIR}|LiberationSansNarrow-Regular.ttf|Expressway.ttf|fonts-liberation"
  "${KALLENDRA_DEJAVU_DIR}|DejaVuSansMono-Bold.ttf|numbersFont_.ttf|fonts-dejavu-core"
  "${KALLENDRA_DEJAVU_DIR}|DejaVuSerifCondensed-Bold.ttf|Marvin.ttf|fonts-dejavu-extra")
set(KALLENDRA_UI_FONTS "")
foreach(entry ${KALLENDRA_FONT_MAP})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 dir)
  list(GET parts 1 from)
  list(GET parts 2 to)
  list(GET parts 3 package)
  if(NOT EXISTS ${dir}/${from})
    message(FATAL_ERROR "Font ${dir}/${from} is missing: install ${package} (tools/install-deps.sh)")
  endif()
  configure_file(${dir}/${from} ${KALLENDRA_UI_FILES_DIR}/Inc/${to} COPYONLY)
  list(APPEND KALLENDRA_UI_FONTS ${KALLENDRA_UI_FILES_DIR}/Inc/${to})
endforeach()

# Skin and pointers register under "Skin4/graphics/...", the pictures under "Inc/...".
file(GLOB KALLENDRA_UI_SKIN CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/Skin4/graphics/*.png ${CMAKE_SOURCE_DIR}/Skin4/graphics/*.txt
  ${CMAKE_SOURCE_DIR}/Skin4/graphics/cursors/*.png ${CMAKE_SOURCE_DIR}/Skin4/graphics/cursors/*.txt
  ${CMAKE_SOURCE_DIR}/Inc/*.png)
kallendra_embed_files(kallendra_ui RegisterUiSkinFiles ${CMAKE_SOURCE_DIR} ${KALLENDRA_UI_SKIN})
kallendra_embed_files(kallendra_ui RegisterUiFontFiles ${KALLENDRA_UI_FILES_DIR} ${KALLENDRA_UI_FONTS})

# The artwork generator: regenerates the committed skin, interface and
# GameMedia pictures (`cmake --build build --target kallendra_artwork`).
file(GLOB KALLENDRA_ARTWORK_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/artwork/*.cpp)
if(KALLENDRA_ARTWORK_SOURCES)
  add_executable(kallendra-artwork ${KALLENDRA_ARTWORK_SOURCES})
  target_link_libraries(kallendra-artwork PRIVATE kallendra_ui)
  target_compile_definitions(kallendra-artwork PRIVATE KALLENDRA_DEJAVU_DIR="${KALLENDRA_DEJAVU_DIR}")
  set_target_properties(kallendra-artwork PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  add_custom_target(kallendra_artwork
    COMMAND kallendra-artwork ${CMAKE_SOURCE_DIR}
    DEPENDS kallendra-artwork
    COMMENT "Drawing the skin, interface and GameMedia pictures")
endif()

# The game, when its entry exists.
if(EXISTS ${CMAKE_SOURCE_DIR}/app/main.cpp)
  add_executable(kallendra ${CMAKE_SOURCE_DIR}/app/main.cpp)
  target_link_libraries(kallendra PRIVATE kallendra_ui)
  add_dependencies(kallendra kallendra_media)
endif()

# Benchmarks of the drawing layer (they need the UI library, so they live
# apart from the game library's benchmarks).
if(KALLENDRA_BENCH)
  file(GLOB KALLENDRA_UI_BENCHES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/ui/*_bench.cpp)
  foreach(src ${KALLENDRA_UI_BENCHES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE kallendra_ui benchmark::benchmark)
    target_compile_definitions(${name} PRIVATE KALLENDRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  endforeach()
endif()

# One test program per UI room, like the game library's rooms.
function(kallendra_ui_tests)
  # What only the tests use: the driver that works screens as a user does.
  file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/kit/testing/*.cpp)
  add_library(kallendra_test_support STATIC ${support_sources})
  target_link_libraries(kallendra_test_support PUBLIC kallendra_ui)
  foreach(room gfx kit shell views)
    kallendra_room_tests(${room} kallendra_test_support)
  endforeach()
  # The game itself in a real window: starts to the main menu and saves a
  # screenshot of it (its save location under the build folder).
  if(TARGET kallendra)
    add_test(NAME kallendra_window_smoke
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:kallendra> -DARGS=--screenshot
              -DOUT=${CMAKE_BINARY_DIR}/tests/kallendra_main_menu.png
              -P ${CMAKE_SOURCE_DIR}/cmake/run_with_display.cmake)
    set_tests_properties(kallendra_window_smoke PROPERTIES TIMEOUT 120
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;HOME=${CMAKE_BINARY_DIR}/tests/home;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/home/.config")
  endif()
  # Runs a program under a display (Xvfb when there is none), its
  # screenshots kept in `shots` of the build folder; more -D arguments follow.
  function(kallendra_window_run name target shots timeout)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${shots})
    add_test(NAME ${name}
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}>
              -DOUT=${CMAKE_BINARY_DIR}/tests/${shots} ${ARGN}
              -P ${CMAKE_SOURCE_DIR}/cmake/run_with_display.cmake
      WORKING_DIRECTORY ${KALLENDRA_BIN_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endfunction()
  # A test program that drives the real program in a real window, from
  # tests/window/<name>_test.cpp and the shared main, which takes the folder
  # its screenshots go to. It runs once with its screenshots in window_shots,
  # unless its name below gives it a folder of its own (_SHOTS), a time limit
  # (_TIMEOUT), one run per screen size (_SCREENS, and with it one per
  # interface a settings file asks for, _INTERFACES) or its cases split over
  # several runs (_SHARDS).
  function(kallendra_window_test src)
    get_filename_component(stem ${src} NAME_WE)
    string(REGEX REPLACE "_test$" "" name ${stem})
    add_executable(test_${name} ${src} ${CMAKE_SOURCE_DIR}/tests/window/window_main.cpp)
    target_link_libraries(test_${name} PRIVATE kallendra_test_support GTest::gtest)
    target_compile_definitions(test_${name} PRIVATE KALLENDRA_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
    set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(test_${name} kallendra_media)
    # The game itself, for the tests that start it as a player does.
    if(TARGET kallendra AND KALLENDRA_WINDOW_${name}_RUNS_GAME)
      target_compile_definitions(test_${name} PRIVATE KALLENDRA_GAME_PROGRAM="$<TARGET_FILE:kallendra>")
      add_dependencies(test_${name} kallendra)
    endif()
    kallendra_test_pch(test_${name} window)
    # The test and the shared main in one batch: the window fixture is read once.
    kallendra_unity(test_${name})
    set(shots window_shots)
    if(DEFINED KALLENDRA_WINDOW_${name}_SHOTS)
      set(shots ${KALLENDRA_WINDOW_${name}_SHOTS})
    endif()
    set(timeout 900)
    if(DEFINED KALLENDRA_WINDOW_${name}_TIMEOUT)
      set(timeout ${KALLENDRA_WINDOW_${name}_TIMEOUT})
    endif()
    if(DEFINED KALLENDRA_WINDOW_${name}_SHARDS)
      # Its cases split between that many entries (gtest's sharding), which
      # ctest runs side by side; with screen sizes, that many on each.
      math(EXPR last "${KALLENDRA_WINDOW_${name}_SHARDS} - 1")
      set(screens "")
      if(DEFINED KALLENDRA_WINDOW_${name}_SCREENS)
        set(screens ${KALLENDRA_WINDOW_${name}_SCREENS})
      endif()
      if(NOT screens)
        set(screens default)
      endif()
      foreach(screen ${screens})
        foreach(shard RANGE ${last})
          if(screen STREQUAL "default")
            set(run ${name}_${shard})
            kallendra_window_run(${run} test_${name} ${shots} ${timeout})
          else()
            set(run ${name}_${screen}_${shard})
            kallendra_window_run(${run} test_${name} ${shots} ${timeout} -DSCREEN=${screen}x24)
          endif()
          set_property(TEST ${run} APPEND PROPERTY ENVIRONMENT
            GTEST_TOTAL_SHARDS=${KALLENDRA_WINDOW_${name}_SHARDS} GTEST_SHARD_INDEX=${shard})
        endforeach()
      endforeach()
    elseif(DEFINED KALLENDRA_WINDOW_${name}_SCREENS)
      foreach(screen ${KALLENDRA_WINDOW_${name}_SCREENS})
        kallendra_window_run(${name}_${screen} test_${name} ${shots} ${timeout} -DSCREEN=${screen}x24)
      endforeach()
      # Interfaces no display gives by itself: the settings file asks for
      # them, on a display that holds them.
      foreach(interface ${KALLENDRA_WINDOW_${name}_INTERFACES})
        kallendra_window_run(${name}_${interface} test_${name} ${shots} ${timeout} -DSCREEN=1280x1024x24)
        set_property(TEST ${name}_${interface} APPEND PROPERTY ENVIRONMENT KALLENDRA_WINDOW_INTERFACE=${interface})
      endforeach()
    else()
      kallendra_window_run(${name} test_${name} ${shots} ${timeout})
    endif()
  endfunction()
  # The player screen keeps its steps apart; the window on small screens:
  # its size, its place and the menu, and Escape typed on the keyboard.
  set(KALLENDRA_WINDOW_player_page_window_SHOTS player_page_shots)
  set(KALLENDRA_WINDOW_editor_window_SHOTS editor_shots)
  # A whole season of the default world, every screen checked on the way.
  set(KALLENDRA_WINDOW_season_window_SHOTS season_shots)
  set(KALLENDRA_WINDOW_season_window_TIMEOUT 3000)
  set(KALLENDRA_WINDOW_small_screen_TIMEOUT 300)
  set(KALLENDRA_WINDOW_small_screen_SCREENS 1280x800 1366x768 1024x600)
  # The game started without a display.
  set(KALLENDRA_WINDOW_no_display_window_RUNS_GAME ON)
  # Pages that must fit both the default interface and the shorter one a
  # 1024 x 768 screen shows.
  set(KALLENDRA_WINDOW_layout_window_SHOTS layout_shots)
  set(KALLENDRA_WINDOW_layout_window_SCREENS 1600x1200 1024x768)
  # Texts that were cut, on the default interface and on a shorter one.
  set(KALLENDRA_WINDOW_cut_text_window_SHOTS cut_text_shots)
  set(KALLENDRA_WINDOW_cut_text_window_SCREENS 1280x960 1280x768)
  # A new player's walk through a career on the default interface and on the
  # 1280 x 768 one.
  set(KALLENDRA_WINDOW_league_walk_window_SHOTS league_walk_shots)
  set(KALLENDRA_WINDOW_league_walk_window_SCREENS 1600x1200 1280x768)
  set(KALLENDRA_WINDOW_league_walk_window_TIMEOUT 1800)
  # Each way into a world against the pages the pickers fill: a world
  # built per case, so the cases run in parallel.
  set(KALLENDRA_WINDOW_entry_paths_window_SHOTS entry_paths_shots)
  set(KALLENDRA_WINDOW_entry_paths_window_SHARDS 4)
  set(KALLENDRA_WINDOW_entry_paths_window_TIMEOUT 600)
  # Every page whole or scrolled to on the smallest interface a screen gives
  # (1280 x 720), on the 1280 x 768 one, and unmoved on the default one; and
  # on heights between that a settings file asks for.
  set(KALLENDRA_WINDOW_whole_page_window_SHOTS whole_page_shots)
  set(KALLENDRA_WINDOW_whole_page_window_SCREENS 1280x720 1280x768 1280x960)
  set(KALLENDRA_WINDOW_whole_page_window_INTERFACES 1280x785 1280x800 1280x900 1280x959)
  set(KALLENDRA_WINDOW_whole_page_window_TIMEOUT 1800)
  # The league editor's boxes switched at the moments of a year, a career
  # played past each event: the cases in five parts.
  set(KALLENDRA_WINDOW_league_boxes_window_SHARDS 5)
  # Two seasons of a custom game of three leagues, a frame drawn each day:
  # as long as the season's walk on a busy two-core machine.
  set(KALLENDRA_WINDOW_awards_window_TIMEOUT 3000)
  # The resolution dialog's choices on displays of five sizes.
  set(KALLENDRA_WINDOW_resolution_window_SHOTS resolution_shots)
  set(KALLENDRA_WINDOW_resolution_window_SCREENS 1280x720 1366x768 1600x900 1280x1024 1920x1080)
  # Every label read against its ground on the tallest and the smallest
  # interface (the smallest scrolls some pages: other labels come into view).
  set(KALLENDRA_WINDOW_contrast_window_SHOTS contrast_shots)
  set(KALLENDRA_WINDOW_contrast_window_SCREENS 1280x960 1280x720)
  set(KALLENDRA_WINDOW_contrast_window_SHARDS 3)
  # The same over a watched match: its preview, the live screen's pages and
  # views paused and running, and its box score; a world a case.
  set(KALLENDRA_WINDOW_match_contrast_window_SHOTS contrast_shots)
  set(KALLENDRA_WINDOW_match_contrast_window_SCREENS 1280x960 1280x720)
  set(KALLENDRA_WINDOW_match_contrast_window_SHARDS 2)
  # The draft room's first and later drafts on the default interface and on
  # the smallest one.
  set(KALLENDRA_WINDOW_draft_room_window_SHOTS draft_room_shots)
  set(KALLENDRA_WINDOW_draft_room_window_SCREENS 1280x960 1280x720)
  # Every window test is found here: a test renamed or added runs without
  # a change to this file; any other source in the folder must be one of
  # those the tests share or the watched match below.
  file(GLOB window_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/window/*.cpp)
  foreach(src ${window_sources})
    get_filename_component(file ${src} NAME)
    if(file MATCHES "_test\\.cpp$")
      kallendra_window_test(${src})
    elseif(NOT file MATCHES "^(window_main|watch_first_match)\\.cpp$")
      message(FATAL_ERROR "tests/window/${file} is neither a window test (*_test.cpp) nor a shared part")
    endif()
  endforeach()
  # The editors also run on a 1024x768 display, with screenshots of their own.
  kallendra_window_run(editor_window_1024x768 test_editor_window editor_shots_1024x768 900 -DSCREEN=1024x768x24)
  # A career's first match watched in a real window, with its screenshots.
  set(watch ${CMAKE_SOURCE_DIR}/tests/window/watch_first_match.cpp)
  add_executable(test_watch_first_match ${watch})
  target_link_libraries(test_watch_first_match PRIVATE kallendra_ui)
  set_target_properties(test_watch_first_match PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(test_watch_first_match kallendra_media)
  add_test(NAME watch_first_match
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:test_watch_first_match> -DARGS=${KALLENDRA_BIN_DIR}
            -DOUT=${CMAKE_BINARY_DIR}/tests/watch_first_match
            -P ${CMAKE_SOURCE_DIR}/cmake/run_with_display.cmake)
  set_tests_properties(watch_first_match PROPERTIES TIMEOUT 600 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  set(smoke ${CMAKE_SOURCE_DIR}/tests/gfx_smoke/window_smoke.cpp)
  add_executable(test_gfx_window_smoke ${smoke})
  target_link_libraries(test_gfx_window_smoke PRIVATE kallendra_ui)
  target_compile_definitions(test_gfx_window_smoke PRIVATE KALLENDRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_target_properties(test_gfx_window_smoke PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # A real window: under Xvfb when there is no display.
  add_test(NAME gfx_window_smoke
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:test_gfx_window_smoke>
            -DOUT=${CMAKE_BINARY_DIR}/tests/window_smoke.png
            -P ${CMAKE_SOURCE_DIR}/cmake/run_with_display.cmake)
  # The system's D-Bus and GL driver libraries keep blocks for the life of
  # the process (some after the driver is unloaded, so they cannot be
  # named); our own code is leak-checked by the offscreen tests.
  set_tests_properties(gfx_window_smoke PROPERTIES TIMEOUT 120
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  # The league screen over a played season, in a real window: screenshots
  # of its ladder, finals bracket and records kept in the build folder.
  set(league_smoke ${CMAKE_SOURCE_DIR}/tests/gfx_smoke/league_screen_smoke.cpp)
  add_executable(test_league_screen_smoke ${league_smoke})
  target_link_libraries(test_league_screen_smoke PRIVATE kallendra_ui)
  target_compile_definitions(test_league_screen_smoke PRIVATE KALLENDRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_target_properties(test_league_screen_smoke PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME league_screen_smoke
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:test_league_screen_smoke>
            -DOUT=${CMAKE_BINARY_DIR}/tests/league_
            -P ${CMAKE_SOURCE_DIR}/cmake/run_with_display.cmake
    WORKING_DIRECTORY ${KALLENDRA_BIN_DIR})
  set_tests_properties(league_screen_smoke PROPERTIES TIMEOUT 600
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endfunction()
