# The windowed game: gfx, kit, shell and views on SDL2.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)

file(GLOB_RECURSE KALLENDRA_UI_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/gfx/*.cpp ${CMAKE_SOURCE_DIR}/kit/*.cpp ${CMAKE_SOURCE_DIR}/shell/*.cpp
  ${CMAKE_SOURCE_DIR}/views/*.cpp ${CMAKE_SOURCE_DIR}/platform/sdl/*.cpp)
add_library(kallendra_ui STATIC ${KALLENDRA_UI_SOURCES})
target_link_libraries(kallendra_ui PUBLIC kallendra_game PkgConfig::SDL2 PkgConfig::PCRE2
  Freetype::Freetype PNG::PNG JPEG::JPEG)

# The reference scene (tests, smoke test, benchmarks) reads the media folder of the sources.
set_source_files_properties(${CMAKE_SOURCE_DIR}/gfx/reference_scene.cpp PROPERTIES
  COMPILE_DEFINITIONS KALLENDRA_MEDIA_DIR="${CMAKE_SOURCE_DIR}/GameMedia")

# The built-in fonts come from Debian's DejaVu packages: copied under their
# built-in names into the build folder, then linked in with the skin and the
# interface pictures.
set(KALLENDRA_DEJAVU_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of the DejaVu fonts")
set(KALLENDRA_UI_FILES_DIR ${CMAKE_BINARY_DIR}/uifiles)
set(KALLENDRA_FONT_MAP
  "DejaVuSansCondensed.ttf:Expressway.ttf"
  "DejaVuSansMono-Bold.ttf:numbersFont_.ttf"
  "DejaVuSerifCondensed-Bold.ttf:Marvin.ttf")
set(KALLENDRA_UI_FONTS "")
foreach(pair ${KALLENDRA_FONT_MAP})
  string(REPLACE ":" ";" parts ${pair})
  list(GET parts 0 from)
  list(GET parts 1 to)
  if(NOT EXISTS ${KALLENDRA_DEJAVU_DIR}/${from})
    message(FATAL_ERROR "Font ${KALLENDRA_DEJAVU_DIR}/${from} is missing: install fonts-dejavu-core and fonts-dejavu-extra")
  endif()
  configure_file(${KALLENDRA_DEJAVU_DIR}/${from} ${KALLENDRA_UI_FILES_DIR}/Inc/${to} COPYONLY)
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
  foreach(room gfx kit shell views)
    kallendra_room_tests(${room} kallendra_ui)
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
  # A user's road into a career in the real window, screenshots of each step
  # kept in the build folder.
  set(career_window ${CMAKE_SOURCE_DIR}/tests/window/career_window_test.cpp)
  if(EXISTS ${career_window})
    add_executable(test_career_window ${career_window})
    target_link_libraries(test_career_window PRIVATE kallendra_ui GTest::gtest)
    target_compile_definitions(test_career_window PRIVATE KALLENDRA_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
    set_target_properties(test_career_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(test_career_window kallendra_media)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests/window_shots)
    add_test(NAME career_window
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:test_career_window>
              -DOUT=${CMAKE_BINARY_DIR}/tests/window_shots
              -P ${CMAKE_SOURCE_DIR}/cmake/run_with_display.cmake
      WORKING_DIRECTORY ${KALLENDRA_BIN_DIR})
    set_tests_properties(career_window PROPERTIES TIMEOUT 600
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
  # The window on small screens: its size, its place and the menu, and
  # Escape typed on the keyboard; screenshots kept in the build folder.
  set(small_screen ${CMAKE_SOURCE_DIR}/tests/window/small_screen_test.cpp)
  if(EXISTS ${small_screen})
    add_executable(test_small_screen ${small_screen})
    target_link_libraries(test_small_screen PRIVATE kallendra_ui GTest::gtest)
    target_compile_definitions(test_small_screen PRIVATE KALLENDRA_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
    set_target_properties(test_small_screen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(test_small_screen kallendra_media)
    foreach(screen 1280x800 1366x768 1024x600)
      add_test(NAME small_screen_${screen}
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:test_small_screen>
                -DOUT=${CMAKE_BINARY_DIR}/tests/window_shots -DSCREEN=${screen}x24
                -P ${CMAKE_SOURCE_DIR}/cmake/run_with_display.cmake
        WORKING_DIRECTORY ${KALLENDRA_BIN_DIR})
      set_tests_properties(small_screen_${screen} PROPERTIES TIMEOUT 300
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
    endforeach()
  endif()
  # The player screen in a running career, in a real window: opening a
  # player from a list and stepping through it, with screenshots.
  set(player_window ${CMAKE_SOURCE_DIR}/tests/window/player_page_window_test.cpp)
  if(EXISTS ${player_window})
    add_executable(test_player_page_window ${player_window})
    target_link_libraries(test_player_page_window PRIVATE kallendra_ui GTest::gtest)
    target_compile_definitions(test_player_page_window PRIVATE KALLENDRA_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
    set_target_properties(test_player_page_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(test_player_page_window kallendra_media)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests/player_page_shots)
    add_test(NAME player_page_window
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:test_player_page_window>
              -DOUT=${CMAKE_BINARY_DIR}/tests/player_page_shots
              -P ${CMAKE_SOURCE_DIR}/cmake/run_with_display.cmake
      WORKING_DIRECTORY ${KALLENDRA_BIN_DIR})
    set_tests_properties(player_page_window PROPERTIES TIMEOUT 600 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
  # Trades, the draft room, the game's options, the contract page and the
  # coach screen (a player dragged onto the board and a formation chosen,
  # both seen in the next match) in a running career, in a real window:
  # screenshots kept in the build folder.
  foreach(name trade_draft_window game_options_window contract_window coach_window)
    set(src ${CMAKE_SOURCE_DIR}/tests/window/${name}_test.cpp)
    if(EXISTS ${src})
      add_executable(test_${name} ${src})
      target_link_libraries(test_${name} PRIVATE kallendra_ui GTest::gtest)
      target_compile_definitions(test_${name} PRIVATE KALLENDRA_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
      set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
      add_dependencies(test_${name} kallendra_media)
      file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests/window_shots)
      add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:test_${name}>
                -DOUT=${CMAKE_BINARY_DIR}/tests/window_shots
                -P ${CMAKE_SOURCE_DIR}/cmake/run_with_display.cmake
        WORKING_DIRECTORY ${KALLENDRA_BIN_DIR})
      set_tests_properties(${name} PROPERTIES TIMEOUT 900 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
    endif()
  endforeach()
  # A career's first match watched in a real window, with its screenshots.
  set(watch ${CMAKE_SOURCE_DIR}/tests/window/watch_first_match.cpp)
  if(EXISTS ${watch})
    add_executable(test_watch_first_match ${watch})
    target_link_libraries(test_watch_first_match PRIVATE kallendra_ui)
    set_target_properties(test_watch_first_match PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(test_watch_first_match kallendra_media)
    add_test(NAME watch_first_match
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:test_watch_first_match> -DARGS=${KALLENDRA_BIN_DIR}
              -DOUT=${CMAKE_BINARY_DIR}/tests/watch_first_match
              -P ${CMAKE_SOURCE_DIR}/cmake/run_with_display.cmake)
    set_tests_properties(watch_first_match PROPERTIES TIMEOUT 600 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
  set(smoke ${CMAKE_SOURCE_DIR}/tests/gfx_smoke/window_smoke.cpp)
  if(EXISTS ${smoke})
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
  endif()
  # The league screen over a played season, in a real window: screenshots
  # of its ladder, finals bracket and records kept in the build folder.
  set(league_smoke ${CMAKE_SOURCE_DIR}/tests/gfx_smoke/league_screen_smoke.cpp)
  if(EXISTS ${league_smoke})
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
  endif()
endfunction()
