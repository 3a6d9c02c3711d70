import QtQuick

// The colours and shapes of one style; these are the craft table's. Text on each fill keeps 4.5:1.
QtObject {
    property color background: "#f6efe3"
    property color surface: "#ffffff"
    property color sunken: "#ece3d3"
    property color outline: "#d9cdb8"
    property color ink: "#33302b"
    property color mutedInk: "#675f55"
    property color action: "#17706e"
    property color actionTint: "#dcefec"
    property color reward: "#b93d29"
    property color rewardTint: "#fde8e2"
    property color gold: "#f2b632"
    // A control that throws work away.
    property color danger: "#a3222d"
    // Text and icons on the action and reward colours.
    property color inkOnFill: "#ffffff"
    property color shadow: "#4a3718"
    property color scrim: "#992b2620"
    property int radius: 22
    // The picture that is tiled over the background.
    property string cloth: "weave"
}
