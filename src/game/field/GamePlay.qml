import QtQuick
import Brimlow.Economy
import Brimlow.Engine
import Brimlow.Framework
import Brimlow.Game
import Brimlow.Kit

// The game screen: the board between a bar of progress and a panel of tools and threads.
StitchController {
    id: controller

    objectName: "GamePlay"
    anchors.fill: parent

    // Each game's idle spell counts from the moment it can be played.
    onOnProgressUpdate: controller.ResetInterstitialTimer()

    MilestoneGifts {}
    StitchView {
        id: view

        zoomAndMove: zoomAndMove
        numericalTexture: layers.numbers
        colorTexture: layers.colors
        greyTexture: layers.greys
        progressTexture: layers.stitches
        minimap: minimap
        cleaner: threads.cleaner
        palleteContainer: threads.container
        cellContainer: cellContainer
        sheldTransform: boosters.shieldButton
        gameGroup: gameGroup
        animatedOpener: opener
        textureTransition: textureTransition
        colorPrefab: "PaletteButton"
        stitchEffectPath: "StitchEffect"
        showStitchEffect: true
        maxAlpha: 0.4

        onPaletteSettled: threads.scrollFrom(0)
    }
    BoardInput {
        id: zoomAndMove

        transformBoundaries: boardArea
        transformContainer: cellContainer

        onMoveRefused: modes.restrictedMode.ShowInfoField("ON")
    }

    FadingOpener {
        id: opener

        anchors.fill: parent
        enabled: activate

        InputBlocker {}
        Item {
            id: gameGroup

            x: Stage.safeArea.x / Stage.canvasScale
            y: Stage.safeArea.y / Stage.canvasScale
            width: Stage.safeArea.width / Stage.canvasScale
            height: Stage.safeArea.height / Stage.canvasScale

            Rectangle {
                id: boardArea

                objectName: "boardArea"
                anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: bottomContainer.top }
                clip: true
                color: Theme.sunken

                // At once, so that no frame shows the board where the old shape of the area had it.
                onWidthChanged: zoomAndMove.FixGridPosition()
                onHeightChanged: zoomAndMove.FixGridPosition()

                BoardLayers {
                    id: layers

                    anchors.fill: parent
                    boardRect: zoomAndMove.boardRect
                    transition: view.transition
                    preview: view.preview ?? colors.texture
                    previewAlpha: view.previewAlpha
                    hidden: view.patternHidden
                }
                Item { id: cellContainer }

                MistakesBadge {
                    x: Theme.smallGap
                    y: Theme.smallGap
                    count: view.mistakes

                    onClicked: view.MoveToLastMistake()
                }
                Minimap {
                    id: minimap

                    anchors { top: parent.top; right: parent.right; margins: Theme.gap + 2 }
                    visible: false
                    zoomAndMove: zoomAndMove
                    preview: view.patternHidden ? null : layers.preview
                    progress: layers.stitches.texture
                }
                ZoomControls {
                    anchors { bottom: parent.bottom; right: parent.right; margins: Theme.smallGap + 4 }
                    minimapShown: minimap.visible

                    onZoomRequested: zoomIn => zoomAndMove.ZoomStep(zoomIn)
                    onFullscreenRequested: zoomAndMove.ZoomFullscreen()
                    onMinimapRequested: view.ToggleMinimap()
                }
            }

            Card {
                id: topBar

                width: parent.width
                height: Theme.touchTarget + Theme.smallGap
                radius: 0

                IconButton {
                    id: exitButton

                    objectName: "exitButton"
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    flat: true
                    iconName: "arrow-left"
                    text: qsTr("Back")

                    onClicked: view.OnExit()
                }
                Label {
                    id: currentProgressTxt

                    objectName: "percentLabel"
                    anchors { left: exitButton.right; verticalCenter: parent.verticalCenter }
                    width: 76
                    text: qsTr("%1%").arg(controller.percent)
                    font.pixelSize: Theme.headingSize
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.NoWrap
                }
                // The milestone bar, or a plain one where there are no milestones.
                Item {
                    id: progressSlot

                    anchors { left: currentProgressTxt.right; right: helpButton.left; margins: Theme.smallGap }
                    height: parent.height

                    Meter {
                        id: statusFill

                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        visible: !view.progressBarShown
                        value: controller.percent / 100
                    }
                    MilestoneBar { id: progressBarPanel; anchors.fill: parent; visible: view.progressBarShown }
                }
                IconButton {
                    id: helpButton

                    objectName: "helpButton"
                    anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                    flat: true
                    iconName: "question-circle"
                    text: qsTr("How to play")

                    onClicked: windows.OpenTutorial()

                    OpenPopUp { id: windows }
                }
            }

            Card {
                id: bottomContainer

                anchors.bottom: parent.bottom
                width: parent.width
                height: tools.height + threads.height + Theme.gap
                radius: 0

                Rectangle { width: parent.width; height: 1.5; color: Theme.outline }
                Item {
                    id: tools

                    x: Theme.smallGap
                    y: 4
                    width: parent.width - 2 * x
                    height: 70

                    // The boosters, then the one that an ad gives.
                    Row {
                        id: boosterSlot

                        anchors.verticalCenter: parent.verticalCenter

                        BoosterBar { id: boosters; windowContainer: boosterWindows }
                        RewardButtonsView {
                            width: rewardBoosters.visible ? rewardBoosters.width : 0
                            height: rewardBoosters.height
                            rewardedButton: rewardBoosters

                            RewardBoostersButtonView {
                                id: rewardBoosters

                                width: 72
                                height: 68
                                rewardButtons: [rewardShield, rewardCleaner, rewardBomb]

                                BoosterButton {
                                    id: rewardShield

                                    objectName: "rewardShield"
                                    visible: false
                                    boosterType: BoosterType.ColorProtection
                                    text: qsTr("Boosters for a video")

                                    onClicked: boosters.OpenBoosterBuyWindow(rewardShield.boosterType)

                                    Icon { x: 2; y: 2; name: "play-circle-fill"; color: Theme.reward; size: 20 }
                                }
                                BoosterButton {
                                    id: rewardCleaner

                                    objectName: "rewardCleaner"
                                    visible: false
                                    boosterType: BoosterType.Cleaners
                                    text: qsTr("Boosters for a video")

                                    onClicked: boosters.OpenBoosterBuyWindow(rewardCleaner.boosterType)

                                    Icon { x: 2; y: 2; name: "play-circle-fill"; color: Theme.reward; size: 20 }
                                }
                                BoosterButton {
                                    id: rewardBomb

                                    objectName: "rewardBomb"
                                    visible: false
                                    boosterType: BoosterType.Bombs
                                    text: qsTr("Boosters for a video")

                                    onClicked: boosters.OpenBoosterBuyWindow(rewardBomb.boosterType)

                                    Icon { x: 2; y: 2; name: "play-circle-fill"; color: Theme.reward; size: 20 }
                                }
                            }
                        }
                    }
                    ModeBar { id: modes; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
                }
                PaletteStrip {
                    id: threads

                    anchors { top: tools.bottom; topMargin: 4 }
                    width: parent.width
                    layout: view.paletteLayout
                    selectedButton: view.selectedButton
                }
            }
        }
    }
    Item { id: boosterWindows; anchors.fill: parent }
    TextureTransition {
        id: textureTransition

        visible: false
        appearDuration: 0.1
        transitionDuration: 0.3
        disappearDuration: 0.2
        hideOnComplete: true
    }
}
