import QtQuick
import Brimlow.Lobby

// Choosing a thread.
TutorPage {
    id: page

    touchHint: qsTr("Tap a thread below the picture")
    mouseHint: qsTr("Click a thread below the picture")

    DemoCloth { id: cloth; chosen: page.time > 0.4 ? 1 : 0 }
    DemoPalette { cloth: cloth }
    DemoHand {
        tip: along(Qt.point(310, 200), Qt.point(142, 296), page.between(0.05, 0.35))
        pressing: page.time > 0.38 && page.time < 0.52
    }
}
