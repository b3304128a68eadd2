# libFuzzer targets (tests/fuzz/*_fuzz.cpp), built with -DKALLENDRA_FUZZ=ON and clang:
#   make fuzz                     (builds build-fuzz, runs every target FUZZ_SECONDS, 600 by default)
# or by hand:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKALLENDRA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
#   cmake --build build-fuzz --target fuzz-scenario_fuzz
# Each target starts from its committed seed corpus, tests/fuzz/corpus/<target>/ (the save
# target also from the saves the game writes at build time, build-fuzz/seeds/save_fuzz/),
# and keeps what it finds in build-fuzz/corpus/<target>/. ctest runs each for a short
# seeded while; the same harnesses run as seeded gtests in every build.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(WARNING "KALLENDRA_FUZZ needs clang (libFuzzer); no fuzz targets are built")
  return()
endif()

set(KALLENDRA_FUZZ_CORPUS ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus)
set(KALLENDRA_FUZZ_SECONDS 600 CACHE STRING "Seconds of each long fuzz run")

# Coverage for the fuzzer comes from instrumenting the libraries as well; the
# undefined-behaviour sanitizer stops at signed overflow and the like, which a
# hostile value read from a file may cause only days later.
set(KALLENDRA_FUZZ_SANITIZERS address,undefined)
target_compile_options(kallendra_game PRIVATE -fsanitize=fuzzer-no-link,${KALLENDRA_FUZZ_SANITIZERS}
                       -fno-sanitize-recover=undefined)
# Whatever links the instrumented library needs the sanitizers' runtimes.
target_link_options(kallendra_game INTERFACE -fsanitize=${KALLENDRA_FUZZ_SANITIZERS})
if(TARGET kallendra_ui)
  target_compile_options(kallendra_ui PRIVATE -fsanitize=fuzzer-no-link,${KALLENDRA_FUZZ_SANITIZERS}
                         -fno-sanitize-recover=undefined)
endif()

enable_testing()
add_custom_target(fuzz)

# The save target's seeds come from the game itself: the tiny test world saved
# in every layout the reader takes, written again whenever the game changes.
add_executable(save_seeds ${CMAKE_SOURCE_DIR}/tests/fuzz/save_seeds_main.cpp)
target_link_libraries(save_seeds PRIVATE kallendra_game)
target_compile_definitions(save_seeds PRIVATE KALLENDRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
set_target_properties(save_seeds PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
set(KALLENDRA_SAVE_SEEDS ${CMAKE_BINARY_DIR}/seeds/save_fuzz)
add_custom_command(OUTPUT ${KALLENDRA_SAVE_SEEDS}/day28_keyed.sav
  COMMAND $<TARGET_FILE:save_seeds> ${KALLENDRA_SAVE_SEEDS}
  DEPENDS save_seeds
  COMMENT "Writing the save fuzz target's seeds")
add_custom_target(save_fuzz_seeds ALL DEPENDS ${KALLENDRA_SAVE_SEEDS}/day28_keyed.sav)
file(GLOB KALLENDRA_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
foreach(src ${KALLENDRA_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  # The settings file is read by the shell: its target needs the windowed game's library.
  set(libs kallendra_game)
  if(name STREQUAL "settings_txt_fuzz")
    if(NOT TARGET kallendra_ui)
      continue()
    endif()
    set(libs kallendra_ui)
  endif()
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,${KALLENDRA_FUZZ_SANITIZERS} -fno-sanitize-recover=undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,${KALLENDRA_FUZZ_SANITIZERS})
  target_link_libraries(${name} PRIVATE ${libs})
  target_compile_definitions(${name} PRIVATE KALLENDRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)

  set(seeds ${KALLENDRA_FUZZ_CORPUS}/${name})
  set(deps ${name})
  if(name STREQUAL "save_fuzz")
    list(APPEND seeds ${KALLENDRA_SAVE_SEEDS})
    list(APPEND deps save_fuzz_seeds)
  endif()

  # The long run: new inputs go to the build folder, the seeds stay as committed.
  set(found ${CMAKE_BINARY_DIR}/corpus/${name})
  add_custom_target(fuzz-${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${found}
    COMMAND nice $<TARGET_FILE:${name}> -max_total_time=${KALLENDRA_FUZZ_SECONDS} -timeout=60 -rss_limit_mb=2048
            -print_final_stats=1 -artifact_prefix=${CMAKE_BINARY_DIR}/fuzz/${name}- ${found} ${seeds}
    DEPENDS ${deps}
    USES_TERMINAL)
  add_dependencies(fuzz fuzz-${name})

  # The short seeded run: the committed corpus, then some mutations of it (a
  # whole new game costs far more than one table).
  set(runs 500)
  if(name STREQUAL "scenario_fuzz")
    set(runs 40)
  elseif(name STREQUAL "save_fuzz")
    set(runs 100)  # a whole world loaded, played three days, saved and loaded again
  endif()
  # What it finds goes to a folder of the build (the first one named), never to the seeds.
  set(scratch ${CMAKE_BINARY_DIR}/corpus-short/${name})
  file(MAKE_DIRECTORY ${scratch})
  add_test(NAME fuzz_${name}_short COMMAND ${name} -seed=1 -runs=${runs} -timeout=120 ${scratch} ${seeds})
endforeach()
