import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Kit

// The top of a lobby screen: its children, the title, the coin balance and `trailing`.
Item {
    id: header

    default property alias leading: start.data
    property alias trailing: end.data
    property string title

    width: parent.width
    height: 78

    // Not the default property, which belongs to whoever uses the header.
    children: RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap - 4
        anchors.rightMargin: Theme.gap - 4
        anchors.topMargin: Theme.smallGap
        spacing: Theme.smallGap

        Row { id: start }
        Label {
            objectName: "title"
            Layout.fillWidth: true
            text: header.title
            font.pixelSize: Theme.titleSize
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
            elide: Text.ElideRight
        }
        BalanceButton {}
        Row { id: end }
    }
}
