import Brimlow.Game

// How the board feels. Distances are in canvas units, sizes in inches, times in seconds.
ZoomAndMove {
    holdDelay: 0.28
    minDistanceMove: 10
    minDistanceHold: 3
    maxZoomBorder: 110
    scaleElasticity: 0.22
    scaleWheelDelta: 0.22

    tapZoomStart: 0.22
    tapZoomTime: 0.4
    stepZoomSpeed: 3.5
    stepZoomTimeMax: 0.4
    moveSpeed: 0.45
    moveTimeMax: 0.55

    // Every picture is shown whole at the minimum, and one small enough with cells that a finger hits.
    cellMinimumElasticPhysicalSize: 0.14
    cellMinimumPhysicalSize: 0.26
    // A glide to a cell zooms in this far: not at all on a board whose numbers can be read when it is whole.
    transitionEndSize: Math.max(sizeInCells.width, sizeInCells.height) <= 36 ? 0.07 : 0.175
    // About 7 mm: a finger hits such a cell, and a tap on a smaller one zooms in to it first.
    tapZoomPhysicalSize: 0.26
    cellPhysicalSize: 0.44
    cellElasticPhysicalSize: 0.56
}
