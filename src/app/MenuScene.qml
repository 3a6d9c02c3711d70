import QtQuick
import Brimlow.Kit

// The lobby and the game field.
Item {
    anchors.fill: parent

    Backdrop {}
}
