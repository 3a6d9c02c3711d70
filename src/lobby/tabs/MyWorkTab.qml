import QtQuick
import Brimlow.Lobby

// The player's albums, and the pictures that they have begun and finished.
MyWorkTabView {
    objectName: "myWorkTab"
    tabManager: tabs

    TabPages {
        id: tabs

        tabsGOs: [inProgress, completed, albums]
        tabsButtons: [inProgressButton, completedButton, albumsButton]
        buttons: [
            TabChip { id: inProgressButton; label: QT_TRANSLATE_NOOP("Terms", "In progress") },
            TabChip { id: completedButton; label: QT_TRANSLATE_NOOP("Terms", "Completed") },
            TabChip { id: albumsButton; label: QT_TRANSLATE_NOOP("Terms", "Albums") }
        ]

        CategoryPage {
            id: inProgress

            contentType: CategoryView.InProgress
            emptyArt: "hoop"
            emptyText: qsTr("Nothing on the hoop yet. Pick a picture and make the first stitch.")
        }
        CategoryPage {
            id: completed

            visible: false
            contentType: CategoryView.Completed
            emptyArt: "trophy"
            emptyText: qsTr("The pictures that you finish will hang here.")
        }
        CategoryPage {
            id: albums

            visible: false
            contentType: CategoryView.MyAlbums
            emptyText: qsTr("The albums that you unlock are kept here.")
        }
    }
}
