import QtQuick
import Brimlow.Framework
import Brimlow.Kit

// An opener that fades its children in and out. Other items may follow its `presence`.
AnimatedOpener {
    id: opener

    // From 0, closed, to 1, open.
    property real presence: activate ? 1 : 0

    opacity: presence
    animationEnd: end

    Behavior on presence {
        NumberAnimation { duration: Theme.ease; easing.type: Easing.OutCubic }
    }

    AnimationEnd {
        id: end

        normalizedTime: opener.activate ? opener.presence : 1 - opener.presence
    }
}
