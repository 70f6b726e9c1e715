# The platform library, and the files that the programs expect beside them.

include(GNUInstallDirs)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)

frostrow_library(frostrow_platform src/platform)
frostrow_sees_only(frostrow_platform engine platform)
target_include_directories(frostrow_platform INTERFACE src)
target_link_libraries(frostrow_platform PUBLIC frostrow_engine PkgConfig::SDL PkgConfig::ENET CURL::libcurl SQLite::SQLite3)
# SDL.h would otherwise read every header of the processor's intrinsics.
target_compile_definitions(frostrow_platform PUBLIC SDL_DISABLE_IMMINTRIN_H)

set(FROSTROW_DATA_DIR ${CMAKE_INSTALL_DATADIR}/frostrow)
file(RELATIVE_PATH data_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/frostrow)
set_source_files_properties(src/platform/folders.cpp PROPERTIES
  COMPILE_DEFINITIONS FROSTROW_DATA_FROM_BIN="${data_from_bin}")

find_file(FROSTROW_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
configure_file(${FROSTROW_FONT} fonts/Comfortaa-Bold.ttf COPYONLY)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
