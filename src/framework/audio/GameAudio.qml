import QtQuick
import Brimlow.Framework
import Brimlow.Kit

// The sound module, which also gives every control of the kit its click.
AudioManager {
    id: audio

    objectName: "AudioManager"

    Connections {
        target: Theme

        function onControlPressed() { audio.PlayClick() }
    }
}
