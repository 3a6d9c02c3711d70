pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Brimlow.Kit
import Brimlow.Lobby

// Six pages that teach the game.
TutorialPageWindow {
    id: tutorial

    readonly property bool atLastPage: currentPage === pageCount - 1

    objectName: "Tutorial"
    anchors.fill: parent
    tutorialTexts: [
        qsTr("Pick a thread. The cells with its number stand out.", "tutor_1"),
        qsTr("Stitch those cells, one by one or in a sweep.", "tutor_2"),
        qsTr("Zoom in to read the numbers, and move around.", "tutor_3"),
        qsTr("A wrong stitch is marked. The scissors take it out.", "tutor_4"),
        qsTr("A bomb stitches a patch. A shield stops wrong stitches.", "tutor_5"),
        qsTr("Finish the picture to watch its replay and earn coins.", "tutor_6")
    ]

    onSnapRequested: snap.restart()

    WindowFrame {
        title: qsTr("How to stitch")
        cardWidth: 488

        onCloseRequested: tutorial.CloseThisWindow()

        Label {
            objectName: "caption"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            text: tutorial.caption
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
        }
        ListView {
            id: mLoopListView

            readonly property real pitch: width + spacing
            readonly property int nearestPage: Math.max(0, Math.min(count - 1, Math.round(contentX / pitch)))

            objectName: "pages"
            Layout.fillWidth: true
            Layout.preferredHeight: 428
            orientation: ListView.Horizontal
            spacing: Theme.gap
            interactive: false
            clip: true
            cacheBuffer: 0
            currentIndex: -1
            model: tutorial.pageCount

            delegate: Item {
                id: slot

                required property int index
                property TutorPage page

                width: mLoopListView.width
                height: mLoopListView.height

                Component.onCompleted: page = tutorial.MakePage(index, slot) as TutorPage

                Binding { target: slot.page; property: "playing"; value: slot.index === tutorial.currentPage }
            }

            NumberAnimation {
                id: snap

                target: mLoopListView
                property: "contentX"
                to: tutorial.currentPage * mLoopListView.pitch
                duration: Theme.ease
                easing.type: Easing.OutCubic
            }
            MouseArea {
                property real lastX
                property real lastStep
                property real lastMoved

                parent: mLoopListView
                anchors.fill: parent

                onPressed: mouse => {
                    snap.stop();
                    lastX = mouse.x;
                    lastStep = 0;
                }
                onPositionChanged: mouse => {
                    lastStep = mouse.x - lastX;
                    lastX = mouse.x;
                    lastMoved = Date.now();
                    mLoopListView.contentX -= lastStep;
                }
                onReleased: {
                    // A move comes once a frame, and a finger that rests slows the swipe down.
                    const velocity = 1000 * lastStep / Math.max(16, Date.now() - lastMoved);
                    const page = mLoopListView.nearestPage;
                    tutorial.OnEndDrag(velocity, page, page * mLoopListView.pitch - mLoopListView.contentX);
                }
                onCanceled: snap.restart()
            }
        }
        Row {
            id: mDotsRootObj

            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -Theme.gap
            Layout.bottomMargin: -Theme.gap

            Repeater {
                model: tutorial.pageCount

                Pressable {
                    id: dot

                    required property int index

                    objectName: `dot${index + 1}`
                    text: qsTr("Page %1").arg(index + 1)
                    enabled: index !== mLoopListView.nearestPage

                    onClicked: tutorial.OnDotClicked(index)

                    Rectangle {
                        anchors.centerIn: parent
                        width: dot.enabled ? 12 : 30
                        height: 12
                        radius: 6
                        color: dot.enabled ? Theme.outline : Theme.action

                        Behavior on width { NumberAnimation { duration: Theme.quick } }
                    }
                }
            }
        }
        RowLayout {
            spacing: Theme.gap

            PushButton {
                objectName: "previousButton"
                Layout.preferredWidth: 140
                kind: PushButton.Quiet
                // The first page has nothing before it, and a button that does nothing looks broken.
                visible: tutorial.currentPage > 0
                text: qsTr("Back")

                onClicked: tutorial.SwitchToTheLeft()
            }
            PushButton {
                objectName: "nextButton"
                Layout.fillWidth: true
                text: tutorial.atLastPage ? qsTr("Start stitching") : qsTr("Next")

                onClicked: tutorial.atLastPage ? tutorial.CloseThisWindow() : tutorial.SwitchToTheRight()
            }
        }
    }
}
