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

    paper: view.hidden ? hiddenColor : loading ? Theme.sunken : Theme.surface

    // Shows until the picture has loaded over it.
    Art { anchors.centerIn: parent; visible: mount.loading; name: "hoop"; size: 84; opacity: 0.35 }
    Art { anchors.centerIn: parent; visible: mount.view.hidden; name: "mystery"; size: 112 }
    TextureView {
        anchors.fill: parent
        visible: !mount.view.hidden
        texture: mount.view.preview
        region: mount.view.previewRegion
        opacity: mount.view.inProgress ? 0.28 : 1
        mipmap: true
    }
    TextureView {
        anchors.fill: parent
        texture: mount.view.progress
        region: mount.view.progressRegion
        smooth: false
    }
}
