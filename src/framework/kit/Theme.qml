pragma Singleton
import QtQuick
import Brimlow.Kit

// The measures that every screen is made of, in canvas units, and the colours of the current style.
QtObject {
    readonly property Look craftTable: Look {}
    // Square-cut cards on a blue checked cloth, with indigo for actions and berry for rewards.
    readonly property Look gingham: Look {
        background: "#e9effb"
        surface: "#fdfdff"
        sunken: "#d9e1f4"
        outline: "#b9c5e4"
        ink: "#1e2547"
        mutedInk: "#4a537a"
        action: "#4140ad"
        actionTint: "#e2e1fa"
        reward: "#b01e68"
        rewardTint: "#fce3ef"
        danger: "#b3261e"
        shadow: "#1b2566"
        scrim: "#a6161b3d"
        radius: 6
        cloth: "gingham"
    }
    // The template "Style" of the current style chooses.
    property Look look: craftTable

    readonly property color background: look.background
    readonly property color surface: look.surface
    readonly property color sunken: look.sunken
    readonly property color outline: look.outline
    readonly property color ink: look.ink
    readonly property color mutedInk: look.mutedInk
    readonly property color action: look.action
    readonly property color actionTint: look.actionTint
    readonly property color reward: look.reward
    readonly property color rewardTint: look.rewardTint
    readonly property color gold: look.gold
    readonly property color danger: look.danger
    readonly property color inkOnFill: look.inkOnFill
    readonly property color shadow: look.shadow
    readonly property color scrim: look.scrim
    // The three rims of a card's shadow, from the inmost out: made once for the look rather than for each card.
    readonly property color shadowRim: Qt.alpha(shadow, 0.05)
    readonly property color shadowMiddleRim: Qt.alpha(shadow, 0.038)
    readonly property color shadowOuterRim: Qt.alpha(shadow, 0.026)
    // An empty cell of the selected colour.
    readonly property color chosenCell: Qt.tint(actionTint, Qt.alpha(Qt.lighter(action, 1.4), 0.42))

    readonly property string fontFamily: "Comfortaa"
    readonly property int captionSize: 16
    readonly property int bodySize: 20
    readonly property int headingSize: 24
    readonly property int titleSize: 30
    readonly property int displaySize: 44

    readonly property int smallGap: 8
    readonly property int gap: 16
    readonly property int largeGap: 24
    readonly property int radius: look.radius
    // 48 dp on a phone.
    readonly property int touchTarget: 58

    // In milliseconds.
    readonly property int quick: 110
    readonly property int ease: 220

    // Any control of the kit was pressed; the app answers with a sound.
    signal controlPressed
}
