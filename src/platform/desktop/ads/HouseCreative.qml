import QtQuick
import Brimlow.Kit

// What one house ad says and shows. The numbers go round the list.
QtObject {
    property int number

    readonly property var all: [
        {
            artName: "camera",
            headline: qsTr("Stitch what you love"),
            line: qsTr("Turn any photo into a pattern of your own."),
            rows: ["..rrr...rrr..",
                   ".rrrrr.rrrrr.",
                   "rrggrrrrrrrrr",
                   "rrgrrrrrrrrrr",
                   "rrrrrrrrrrrrr",
                   "rrrrrrrrrrrrr",
                   ".rrrrrrrrrrr.",
                   "..rrrrrrrrr..",
                   "...rrrrrrr...",
                   "....rrrrr....",
                   ".....rrr.....",
                   "......r......"]
        },
        {
            artName: "calendar",
            headline: qsTr("A gift every day"),
            line: qsTr("Come back daily and watch your bonus grow."),
            rows: ["..gg.....gg..",
                   "..g.gg.gg.g..",
                   "...ggggggg...",
                   "rrrrrgggrrrrr",
                   "rrrrrgggrrrrr",
                   ".ttttgggtttt.",
                   ".ttttgggtttt.",
                   ".ttttgggtttt.",
                   ".ttttgggtttt.",
                   ".ttttgggtttt.",
                   ".ttttgggtttt."]
        },
        {
            artName: "friends",
            headline: qsTr("Better together"),
            line: qsTr("Invite a friend and you both get coins."),
            rows: ["...r..g..r...",
                   "...rrgggrr...",
                   "...rrrgrrr...",
                   "...rrrrrrr...",
                   "...rrrrrrr...",
                   "....rrrrr....",
                   ".t...rrr...t.",
                   ".tt...t...tt.",
                   ".ttt..t..ttt.",
                   "..ttt.t.ttt..",
                   "...ttttttt...",
                   ".....ttt.....",
                   "......t......"]
        }
    ]

    readonly property string artName: all[number % all.length].artName
    readonly property string headline: all[number % all.length].headline
    readonly property string line: all[number % all.length].line
    // The motif, a letter to a stitch.
    readonly property var rows: all[number % all.length].rows
    readonly property var threads: ({ r: Theme.reward, g: Theme.gold, t: Theme.action })
}
