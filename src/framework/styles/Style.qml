import QtQuick
import Brimlow.Kit

// The empty style's look. A style folder overrides this template to choose its own.
Item {
    Component.onCompleted: Theme.look = Theme.gingham
}
