import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Framework
import Brimlow.Kit
import Brimlow.Lobby

// The lobby: a header, the open tab, and the bar that switches tabs.
LobbyTabView {
    id: lobby

    objectName: "Lobby"
    anchors.fill: parent
    firstTab: catalogueButton
    lobbyAnimator: tabOut
    objMain: main
    importTab: imports
    profileTab: profile

    OpenPopUp { id: windows }
    LobbyStoreOutBehaviour { id: tabOut; normalizedTime: content.leaving ? 1 - content.presence : 0 }
    ScreenSafeAreaContainer {
        id: main

        Item {
            id: content

            readonly property bool leaving: lobby.animatorState === LobbyTabView.LobbyIn
            // From 0, gone, to 1, fully in.
            property real presence: leaving || !main.visible ? 0 : 1

            objectName: "tabContent"
            anchors.top: header.bottom
            anchors.bottom: bar.top
            width: parent.width
            opacity: presence
            transform: Translate { y: Math.round(Theme.gap * (1 - content.presence)) }

            Behavior on presence {
                NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic }
            }

            CatalogueTab { id: catalogue; anchors.fill: parent; visible: false }
            // Made as they first open.
            ShownOnDemand { id: myWork; anchors.fill: parent; visible: false; MyWorkTab {} }
            ShownOnDemand { id: imports; anchors.fill: parent; visible: false; ImportTab {} }
            ShownOnDemand { id: profile; anchors.fill: parent; visible: false; ProfileTab {} }
        }
        LobbyHeader {
            id: header

            title: lobby.title
            trailing: IconButton {
                objectName: "settingsButton"
                iconName: "gear-fill"
                text: qsTr("Settings")

                onClicked: windows.OpenSettings()
            }

            Art { name: "logo"; size: 54 }
        }
        Rectangle {
            id: bar

            anchors.bottom: parent.bottom
            width: parent.width
            height: 80
            color: Theme.surface

            Rectangle { width: parent.width; height: 1; color: Theme.outline }
            RowLayout {
                anchors.fill: parent
                spacing: 0

                NavigationButton {
                    id: catalogueButton

                    objectName: "catalogueButton"
                    host: lobby
                    objTab: catalogue
                    title: "Brimlow"
                    text: qsTr("Pictures")
                    iconName: "grid"
                }
                NavigationButton {
                    objectName: "myWorkButton"
                    host: lobby
                    objTab: myWork
                    title: qsTr("My work")
                    iconName: "heart"
                }
                Item {
                    Layout.fillHeight: true
                    // Room on each side, so that the promotion's caption, which may be wider than its button,
                    // never meets its neighbours' labels.
                    Layout.preferredWidth: promo.preview ? promo.width + 2 * Theme.smallGap : 0

                    PromoButton {
                        id: promo

                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: Theme.smallGap
                    }
                }
                NavigationButton {
                    objectName: "importTabButton"
                    host: lobby
                    objTab: imports
                    title: qsTr("Import")
                    iconName: "camera"
                    showAds: true
                }
                NavigationButton {
                    objectName: "profileButton"
                    host: lobby
                    objTab: profile
                    title: qsTr("Profile")
                    iconName: "person"
                }
            }
        }
    }
}
