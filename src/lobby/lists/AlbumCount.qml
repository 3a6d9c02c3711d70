import QtQuick
import Brimlow.Kit
import Brimlow.Lobby

// How many pictures an album has or, once it is the player's, how many of them are done.
Label {
    required property AlbumSummary album
    // Whether it counts what is done; beside a progress bar it always does, so that the bar is never unexplained.
    property bool countsDone: album.bought || (!album.forSale && album.completedCount > 0)

    objectName: "patternCount"
    text: countsDone
          ? qsTr("%2 of %1 done", "completed2").arg(album.patternCount).arg(album.completedCount)
          : qsTr("%1 pictures", "pictures").arg(album.patternCount)
    color: Theme.mutedInk
    font.pixelSize: Theme.captionSize
    wrapMode: Text.NoWrap
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 11
}
