import QtQuick
import Brimlow.Game
import Brimlow.Kit

// The three play modes, and above them the notice of the restricted one.
Row {
    readonly property alias restrictedMode: restricted

    EasyModeBtn {
        id: easy

        width: childrenRect.width
        height: childrenRect.height

        ModeSwitch {
            objectName: "easyMode"
            on: easy.btnState
            iconName: "emoji-smile"
            caption: qsTr("Easy")
            text: qsTr("Easy mode")

            onClicked: easy.ChangeState()
        }
    }
    HoldToDrawBTN {
        id: hold

        width: childrenRect.width
        height: childrenRect.height

        ModeSwitch {
            objectName: "holdMode"
            on: hold.btnState
            iconName: "hand-index-thumb"
            caption: qsTr("Hold")
            text: qsTr("Hold to draw")

            onClicked: hold.ChangeState()
        }
    }
    RestrictedModeBTN {
        id: restricted

        width: restrictedIcon.width
        height: restrictedIcon.height

        onNoticeRequested: notice.restart()

        ModeSwitch {
            id: restrictedIcon

            objectName: "restrictedMode"
            on: restricted.btnState
            iconName: on ? "lock-fill" : "unlock"
            caption: qsTr("Block")
            text: qsTr("Block area")

            onClicked: restricted.ChangeState()
        }
        Rectangle {
            id: buttonParticle

            anchors.horizontalCenter: parent.horizontalCenter
            y: 5
            width: 52
            height: 38
            radius: height / 2
            opacity: 0
            color: Theme.action
        }
        Badge {
            id: infoField

            objectName: "restrictedNotice"
            // Above the zoom buttons.
            anchors { right: parent.right; bottom: parent.top; bottomMargin: Theme.touchTarget + Theme.largeGap }
            width: implicitWidth + Theme.gap
            height: 38
            visible: opacity > 0
            opacity: 0
            color: Theme.ink
            textColor: Theme.surface
            text: restricted.restrictedText
        }
        SequentialAnimation {
            id: notice

            ParallelAnimation {
                NumberAnimation { target: infoField; property: "opacity"; to: 1; duration: Theme.quick }
                NumberAnimation { target: buttonParticle; property: "opacity"; from: 0.4; to: 0; duration: 450 }
                NumberAnimation { target: buttonParticle; property: "scale"; from: 1; to: 1.6; duration: 450 }
            }
            NumberAnimation { target: infoField; property: "opacity"; to: 1; duration: 1000 }
            NumberAnimation { target: infoField; property: "opacity"; to: 0; duration: Theme.ease }
        }
    }
}
