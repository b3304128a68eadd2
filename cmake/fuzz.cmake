# libFuzzer targets for the table readers (tests/fuzz/*_fuzz.cpp), built with
# -DKALLENDRA_FUZZ=ON and clang:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKALLENDRA_FUZZ=ON \
#     -DKALLENDRA_UI=OFF -DKALLENDRA_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
#   cmake --build build-fuzz && build-fuzz/fuzz/table_fuzz -max_total_time=300 tests/fuzz/corpus
# The short run kept in ctest is the seeded gtest in tests/world (any compiler).
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(WARNING "KALLENDRA_FUZZ needs clang (libFuzzer); no fuzz targets are built")
  return()
endif()

# Coverage for the fuzzer comes from instrumenting the game library as well.
target_compile_options(kallendra_game PRIVATE -fsanitize=fuzzer-no-link,address)
# Whatever links the instrumented library needs the address sanitizer's runtime.
target_link_options(kallendra_game INTERFACE -fsanitize=address)

file(GLOB KALLENDRA_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
foreach(src ${KALLENDRA_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
  target_link_libraries(${name} PRIVATE kallendra_game)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endforeach()
