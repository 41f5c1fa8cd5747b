# Cross-building for Windows on Debian (cmake/mingw-w64.cmake): the
# header-only JSON library and GoogleTest come from the build machine's
# packages, GoogleTest built from Debian's sources with the cross compiler.
set(host_stage ${CMAKE_BINARY_DIR}/host)
if(NOT EXISTS ${host_stage}/include/nlohmann/json.hpp AND EXISTS /usr/include/nlohmann/json.hpp)
  file(COPY /usr/include/nlohmann DESTINATION ${host_stage}/include)
  file(COPY /usr/share/cmake/nlohmann_json DESTINATION ${host_stage}/share/cmake)
endif()
set(nlohmann_json_DIR ${host_stage}/share/cmake/nlohmann_json CACHE PATH "" FORCE)

set(RITMOVID_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, built for the tests")
if(RITMOVID_TESTS)
  if(NOT EXISTS ${RITMOVID_GTEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources are not in ${RITMOVID_GTEST_SOURCE} (Debian: apt-get install googletest)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  # Its own CMake names the targets GTest::gtest and GTest::gtest_main.
  add_subdirectory(${RITMOVID_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
