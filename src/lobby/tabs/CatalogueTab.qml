import QtQuick
import Brimlow.Kit
import Brimlow.Lobby

// The catalogue, a page to a category.
CategoryTabView {
    objectName: "catalogueTab"
    tabManager: tabs

    TabPages { id: tabs; pageTemplate: "CategoryPage" }
    EmptyState {
        objectName: "emptyState"
        anchors.centerIn: parent
        visible: tabs.count === 0
        artName: "hoop"
        text: qsTr("The albums will be here as soon as you are online.")
    }
}
