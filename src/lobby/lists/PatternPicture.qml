import QtQuick
import Brimlow.Engine
import Brimlow.Kit
import Brimlow.Lobby

// A pattern's picture: in full colour before it is begun, then faint beneath the player's stitches.
Mount {
    id: mount

    required property PatternPictureView view
    property bool loading: false
    property color hiddenColor: Theme.actionTint

    paper: Theme.surface

    // The opening need not have the pattern's shape: the picture is fitted into its middle, evenly scaled,
    // and the mount's own paper fills what is left beside it.
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height * mount.view.aspect)
        height: width / mount.view.aspect
        color: mount.view.hidden ? mount.hiddenColor : mount.loading ? Theme.sunken : Theme.surface

        // Shows until the picture has loaded over it.
        Art { anchors.centerIn: parent; visible: mount.loading; name: "hoop"; size: 84; opacity: 0.35 }
        Art { anchors.centerIn: parent; visible: mount.view.hidden; name: "mystery"; size: 112 }
        TextureView {
            objectName: "picture"
            anchors.fill: parent
            visible: !mount.view.hidden
            texture: mount.view.preview
            region: mount.view.previewRegion
            opacity: mount.view.inProgress ? 0.28 : 1
            mipmap: true
        }
        TextureView {
            objectName: "stitches"
            anchors.fill: parent
            texture: mount.view.progress
            region: mount.view.progressRegion
            smooth: false
        }
    }
}
