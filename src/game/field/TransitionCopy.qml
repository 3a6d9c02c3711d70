import QtQuick

// What a TextureTransition carries: a still of another item.
ShaderEffectSource {
    anchors.fill: parent
    live: false
}
