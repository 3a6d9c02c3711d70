import QtQuick
import Brimlow.Kit

// The look that the game starts with.
Item {
    Component.onCompleted: Theme.look = Theme.craftTable
}
