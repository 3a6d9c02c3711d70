import QtQuick
import Brimlow.Economy
import Brimlow.Kit

// A balance of the wallet on a pill, which swells for a moment when it grows.
BalanceView {
    id: view

    property string artName: "coin"
    // Room at the end of the pill, for a mark.
    property real endMargin: 0
    property alias color: pill.color

    implicitWidth: row.implicitWidth + 6 + Theme.gap + endMargin
    implicitHeight: 48

    onIncreased: swell.restart()

    Card { id: pill; anchors.fill: parent; radius: Math.min(height / 2, Theme.radius * 1.5) }
    Row {
        id: row

        x: 6
        spacing: 6

        Art { height: view.height; name: view.artName; size: 36 }
        Label { id: balanceTxt; objectName: "balanceTxt"; height: view.height; text: view.balanceText }
    }
    SequentialAnimation {
        id: swell

        NumberAnimation { target: view; property: "scale"; to: 1.2; duration: Theme.quick }
        NumberAnimation { target: view; property: "scale"; to: 1; duration: 2 * Theme.ease; easing.type: Easing.OutBack }
    }
}
