#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The effects and the music. A value's name is also the name of its clip.
namespace Sounds {
Q_NAMESPACE
QML_ELEMENT

enum class SoundsTypes {
    None,
    Close,
    Back,
    Stitch,
    Unstitch,
    Click_1,
    Click_2,
    Click_3,
    Zoom,
    Mistake,
    UnMistake,
    victory_1,
    victory_2,
    star_1,
    star_2,
    star_3,
    remove_1,
    remove_2,
    remove_4,
    remove_5,
    show_window,
    shop_arrow,
    ok_button,
    Completed
};
Q_ENUM_NS(SoundsTypes)

enum class MusicTypes { None, Menu, InGame };
Q_ENUM_NS(MusicTypes)

} // namespace Sounds

using Sounds::MusicTypes;
using Sounds::SoundsTypes;
