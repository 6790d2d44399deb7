find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json)

pkg_check_modules(Data REQUIRED IMPORTED_TARGET pugixml zlib libxxhash)
# The confusables of Unicode's security mechanisms, by which two names that are drawn alike are one.
pkg_check_modules(Confusables REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer x11 glesv2 freetype2 harfbuzz libunibreak libthai datrie-0.2)
# The software video decoder and encoder: the opening video plays from a file that the content builder writes.
pkg_check_modules(Video REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
pkg_check_modules(Transfer REQUIRED IMPORTED_TARGET libcurl libzip)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
