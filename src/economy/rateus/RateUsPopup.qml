pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Brimlow.Kit
import Brimlow.Framework
import Brimlow.Economy
import Brimlow.Analytics

// Five stars to choose from, and then either the way to the store or a word of thanks.
RateUsPopupView {
    id: popup

    readonly property bool choosing: step === RateUsPopupView.Asking || step === RateUsPopupView.Confirming

    objectName: "RateUsPopup"
    reviewTexts: [qsTr("Not for me"), qsTr("Could be better"), qsTr("It's fine"), qsTr("I like it"), qsTr("I love it!")]

    PopupFrame {
        popup: popup
        artName: "hoop"
        title: popup.choosing ? qsTr("Enjoying Brimlow?") : qsTr("Thank you!")

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.smallGap

            Repeater {
                model: 5

                RatingStar {
                    required property int index

                    objectName: `star${index + 1}`
                    text: qsTr("%1 of 5 stars").arg(index + 1)
                    chosen: index < popup.stars
                    hinting: popup.isShow && popup.stars === 0
                    place: index

                    onClicked: popup.StarChoised(index + 1)
                }
            }
        }
        Label {
            objectName: "reviewText"
            Layout.fillWidth: true
            visible: popup.choosing
            text: popup.reviewText || qsTr("Tap a star to rate the game.")
            horizontalAlignment: Text.AlignHCenter

            ThemeColorBehaviour { themeId: "accent" }
        }
        Label {
            Layout.fillWidth: true
            visible: !popup.choosing
            text: popup.step === RateUsPopupView.GoodRating
                  ? qsTr("A review in the store helps other stitchers find us.")
                  : qsTr("We would like to do better. Write to us from the settings and tell us what is missing.")
            color: Theme.mutedInk
            horizontalAlignment: Text.AlignHCenter
        }
        PushButton {
            objectName: "confirmRatingButton"
            Layout.fillWidth: true
            visible: popup.choosing
            enabled: popup.step === RateUsPopupView.Confirming
            text: qsTr("Continue")

            onClicked: {
                popup.Rated()
                popup.FinalStep()
            }

            ButtonClickTracker {}
        }
        PushButton {
            objectName: "storeReviewButton"
            Layout.fillWidth: true
            visible: popup.step === RateUsPopupView.GoodRating
            iconName: "pencil-fill"
            text: qsTr("Write a review")

            ButtonClickTracker {}
            RateUsButton {}
            ButtonCloseCurrent {}
        }
        PushButton {
            objectName: "dismissRatingButton"
            Layout.fillWidth: true
            kind: PushButton.Quiet
            text: popup.step === RateUsPopupView.LowRating ? qsTr("Back to stitching") : qsTr("Not now")

            ButtonClickTracker {}
            ButtonCloseCurrent {}
        }
    }
}
