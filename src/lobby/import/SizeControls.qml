import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Brimlow.Kit
import Brimlow.Lobby

// Turns the chosen photo, sizes its pattern and buys it.
ColumnLayout {
    id: controls

    required property ImportView view

    spacing: Theme.smallGap

    RowLayout {
        IconButton {
            objectName: "rotateLeftButton"
            iconName: "arrow-counterclockwise"
            text: qsTr("Turn left")

            onClicked: controls.view.OnRotate(false)
        }
        Column {
            Layout.fillWidth: true
            spacing: 4

            Label {
                id: txtPattentSize

                objectName: "patternSize"
                width: parent.width
                text: qsTr("%1 × %2 stitches").arg(controls.view.patternSize.width).arg(controls.view.patternSize.height)
                font.pixelSize: Theme.headingSize
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                id: txtPaletteSize

                objectName: "paletteSize"
                width: parent.width
                text: qsTr("%1 colours").arg(controls.view.paletteSize)
                color: Theme.mutedInk
                horizontalAlignment: Text.AlignHCenter
            }
        }
        IconButton {
            objectName: "rotateRightButton"
            iconName: "arrow-clockwise"
            text: qsTr("Turn right")

            onClicked: controls.view.OnRotate(true)
        }
    }
    RowLayout {
        spacing: Theme.gap

        Icon { Layout.leftMargin: Theme.gap; name: "grid-fill"; color: Theme.mutedInk }
        T.Slider {
            id: sizeSlider

            objectName: "sizeSlider"
            Layout.fillWidth: true
            implicitHeight: Theme.touchTarget
            from: controls.view.sizeMin
            to: controls.view.sizeMax
            value: controls.view.size
            stepSize: 1
            snapMode: T.Slider.SnapAlways
            focusPolicy: Qt.NoFocus
            Accessible.name: qsTr("Pattern size")

            background: Item {
                Meter { anchors.centerIn: parent; width: parent.width - 20; value: sizeSlider.position }
            }
            handle: Card {
                x: sizeSlider.visualPosition * (sizeSlider.width - width)
                y: (sizeSlider.height - height) / 2
                width: 38
                height: 38
                radius: height / 2

                Rectangle { anchors.fill: parent; anchors.margins: 6; radius: height / 2; color: Theme.action }
            }

            onMoved: controls.view.OnSizeChanged(value)
        }
        Icon { Layout.rightMargin: Theme.gap; name: "grid-3x3-gap-fill"; color: Theme.mutedInk }
    }
    RowLayout {
        spacing: Theme.gap

        PushButton {
            objectName: "retakeButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            kind: PushButton.Quiet
            text: qsTr("Change")

            onClicked: controls.view.OnRetakeImage()
        }
        PushButton {
            id: importPriceTxt

            objectName: "useImageButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            artName: "coin"
            text: qsTr("Create for %1").arg(controls.view.currentPrice)

            onClicked: controls.view.OnUseThisImage()
        }
    }
}
