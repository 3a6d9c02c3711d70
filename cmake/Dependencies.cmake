# Everything here comes from the Debian packages in tools/packages.txt.
find_package(Qt6 6.4 REQUIRED COMPONENTS
    Core DBus Gui LinguistTools Multimedia Network Qml Quick ShaderTools Svg Test)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)
find_package(JPEG REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(ImageQuant REQUIRED IMPORTED_TARGET imagequant)
pkg_check_modules(Mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
# Its feature macros are of no use here and would invalidate the precompiled header.
set_property(TARGET PkgConfig::Mixer PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Video REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswscale)
pkg_check_modules(TestHttp REQUIRED IMPORTED_TARGET cpp-httplib)

find_path(BRIMLOW_FONT_DIR Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
find_path(BRIMLOW_ICON_DIR gear-fill.svg PATHS /usr/share/bootstrap-icons/svg REQUIRED)
