# Each folder of src/ is a static library and a QML module made of all the files below it.
set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)

# What every Qt target shares: the include root, Qt itself and one precompiled header.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(brimlow_precompiled STATIC ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_include_directories(brimlow_precompiled PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(brimlow_precompiled PUBLIC Qt6::Quick Qt6::Network)
target_precompile_headers(brimlow_precompiled PRIVATE
    <QColor> <QDateTime> <QDir> <QEasingCurve> <QImage> <QPointer> <QQmlEngine> <QQuickItem> <QTimer> <QUrl>
    <QtQml/qqml.h> <algorithm> <coroutine> <functional> <memory> <optional> <span> <vector>)

# brimlow_add_module(<target> URI <uri> FOLDER <folder> [EXCLUDE <regex>] [LINK <target>...]
#                    [USES <third-party library>...] [QML_USES <module URI>...])
function(brimlow_add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI;FOLDER;EXCLUDE" "LINK;USES;QML_USES")
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    file(GLOB_RECURSE templates CONFIGURE_DEPENDS ${folder}/*.qml)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
        list(FILTER templates EXCLUDE REGEX ${arg_EXCLUDE})
    endif()

    foreach(template IN LISTS templates)
        file(RELATIVE_PATH alias ${folder} ${template})
        set_source_files_properties(${template} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${template} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${template} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        elseif(alias MATCHES "(^|/)[A-Z][^/]*/")
            # "NewStyle/Settings" is made by name only; as a type it would hide "Settings".
            set_source_files_properties(${template} PROPERTIES QT_QML_SKIP_QMLDIR_ENTRY TRUE)
        endif()
    endforeach()

    # Compiling QML ahead of time costs seconds a file, which only the release build repays.
    if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
        set(cachegen NO_CACHEGEN)
    endif()
    if(NOT arg_URI STREQUAL "Brimlow.Engine")
        set(engine Brimlow.Engine)
    endif()
    # qmllint finds a base class in another module only through this.
    if("brimlow_framework" IN_LIST arg_LINK)
        set(framework Brimlow.Framework)
    endif()

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # Bytecode only: the C++ that Qt 6.4 generates from some bindings crashes, and no test would run it.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    # AUTOMOC runs again only when a file that it knows has changed, and would overlook a new header.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    target_link_libraries(${target} PUBLIC brimlow_precompiled ${arg_LINK} PRIVATE ${arg_USES})
    target_precompile_headers(${target} REUSE_FROM brimlow_precompiled)
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        DEPENDENCIES QtQuick ${engine} ${framework} ${arg_QML_USES} QML_FILES ${templates} NO_LINT ${cachegen})

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")
endfunction()
