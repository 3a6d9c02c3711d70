import QtQuick
import QtQuick.Layouts
import Brimlow.Kit
import Brimlow.Platform

// The banner, on a strip of its own outside the stage's safe area.
Rectangle {
    id: banner

    property int creative

    objectName: "BannerAd"
    z: -1
    color: Qt.darker(Theme.action, 1.35)
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Ad")

    HouseCreative { id: content; number: banner.creative }
    InputBlocker {}
    RowLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gap, 540)
        spacing: Theme.gap
        // The strip is lower, in canvas units, on a tablet.
        scale: Math.min(1, banner.height / 60)

        Art { name: content.artName; size: 48 }
        ColumnLayout {
            spacing: 3

            Label {
                Layout.fillWidth: true
                text: content.headline
                color: Theme.inkOnFill
                font.pixelSize: Theme.captionSize + 2
            }
            Label {
                Layout.fillWidth: true
                text: content.line
                color: Theme.inkOnFill
                font.bold: false
                font.pixelSize: Theme.captionSize - 1
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
            }
        }
        Badge { text: qsTr("Ad"); color: Theme.actionTint; textColor: Theme.action }
    }
}
