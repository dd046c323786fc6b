# Warnings are errors for the project's own code only.
function(forge_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers
    # g++ 12 reports false overlaps in inlined std::string appends at -O3; clang has no such flag.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()

if(FORGE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Under the sanitizers g++ 12 takes std::regex's own automaton states for uninitialised; the
  # release build still checks the project's code for it.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz targets link the real layers, so every layer is built with the fuzzer's coverage
# hooks and the sanitizers; each target adds the fuzzer's main (fuzz/CMakeLists.txt).
if(FORGE_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# One static library per layer; every source under the folder belongs to it, so adding a
# class means adding files, not editing build scripts.
function(forge_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_features(${name} PUBLIC cxx_std_20)
  forge_warnings(${name})
endfunction()
