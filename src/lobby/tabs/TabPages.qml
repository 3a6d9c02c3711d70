import QtQuick
import Brimlow.Framework
import Brimlow.Kit

// A row of tab buttons over swipeable pages. Fixed pages are its children, and fixed buttons go in `buttons`.
TabManager {
    id: tabs

    default property alias pages: strip.data
    property alias buttons: row.data

    anchors.fill: parent
    tabsButtonsParent: row
    tabsGOsParent: strip
    pageScroller: scroller

    // Not the default property, which belongs to whoever uses the pages.
    children: [
        Flickable {
            id: scroll

            readonly property real wanted: tabs.scrollPosition * Math.max(0, contentWidth - width)

            width: tabs.width
            height: Theme.touchTarget
            contentWidth: row.width + 2 * row.x
            flickableDirection: Flickable.HorizontalFlick
            interactive: contentWidth > width

            onWantedChanged: {
                follow.to = wanted
                follow.restart()
            }

            NumberAnimation {
                id: follow

                target: scroll
                property: "contentX"
                duration: Theme.ease
                easing.type: Easing.OutCubic
            }
            Row { id: row; x: Theme.gap; spacing: Theme.smallGap }
            WheelHandler { onWheel: event => tabs.SetCurrentTab(tabs.currentTab - Math.sign(event.angleDelta.y)) }
        },
        PageScroller {
            id: scroller

            anchors.fill: parent
            anchors.topMargin: scroll.height
            elements: strip

            Item { id: strip; width: scroller.width; height: scroller.height }
        }
    ]
}
