import QtQuick

// A page whose content is made the first time that the page shows, and kept from then on, so that a screen
// of many pages makes only the one in view as it opens. What the content shows must therefore come from
// where it is kept, not from what happened while the page was hidden, as a hidden page learns of nothing.
Item {
    id: page

    // Made from this when the page first shows.
    default property alias content: loader.sourceComponent

    Component.onCompleted: if (visible) loader.active = true
    onVisibleChanged: if (visible) loader.active = true

    Loader { id: loader; anchors.fill: parent; active: false }
}
