# The libraries. The Debian packages that hold them are listed in tools/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 glesv2 libzip stb vorbisfile libcurl imgui)
# Only to keep the sound library of a desktop Linux quiet on a machine without a sound card; other systems lack it.
pkg_check_modules(ALSA IMPORTED_TARGET alsa)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_library(MBEDCRYPTO mbedcrypto REQUIRED)
