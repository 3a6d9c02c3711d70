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

# Two of Qt's private headers, qquickwindow_p.h and qrhi_p.h, let the game make the window's renderer anew as a
# board closes (engine/scene/Stage.cpp) and make a picture's smaller levels itself (engine/graphics/
# MipmappedTexture.cpp). They are Qt's insides, which change from one version to the next, so they are used only
# with Qt 6.4, the version they were tried on, and only when its private headers are installed. Otherwise the game
# builds without them: the renderer is kept, and the renderer makes the pictures' smaller levels.
include(CheckIncludeFileCXX)
set(qt_private_usable OFF)
if(Qt6_VERSION VERSION_GREATER_EQUAL 6.4 AND Qt6_VERSION VERSION_LESS 6.5)
    set(CMAKE_REQUIRED_LIBRARIES Qt6::GuiPrivate Qt6::QuickPrivate)
    set(CMAKE_REQUIRED_QUIET ON)
    check_include_file_cxx(QtQuick/private/qquickwindow_p.h BRIMLOW_HAS_QUICK_PRIVATE)
    check_include_file_cxx(QtGui/private/qrhi_p.h BRIMLOW_HAS_GUI_PRIVATE)
    unset(CMAKE_REQUIRED_LIBRARIES)
    unset(CMAKE_REQUIRED_QUIET)
    if(BRIMLOW_HAS_QUICK_PRIVATE AND BRIMLOW_HAS_GUI_PRIVATE)
        set(qt_private_usable ON)
    endif()
endif()
option(BRIMLOW_QT_PRIVATE "Use Qt 6.4's private headers for the renderer's reset and the pictures' mipmaps"
    ${qt_private_usable})
if(BRIMLOW_QT_PRIVATE AND NOT qt_private_usable)
    message(FATAL_ERROR "BRIMLOW_QT_PRIVATE needs Qt 6.4 and its private headers, which are not here")
elseif(NOT BRIMLOW_QT_PRIVATE)
    message(STATUS "Building without Qt's private headers (Qt ${Qt6_VERSION})")
endif()
