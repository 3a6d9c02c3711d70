/*
 * Loads what Meta's state calls for: a Clear pattern gets no stitches, a completed one no picture
 * beneath them unless _showPreviewIfDone is set, and one in progress gets both.
 */
#include "lobby/lists/PatternPictureView.h"

#include "game/builder/PatternTexture.h"

namespace Tessaly::Stitch::UI {

void PatternPictureView::LoadPictures()
{
    // The old pictures must outlive the bindings that still point at them.
    const auto old = std::pair(std::exchange(_preview, {}), std::exchange(_progress, {}));
    _previewRegion = {};
    if (PatternTexture* pictures = PatternTexture::Instance; pictures && Meta) {
        if (Meta->PatternState != PatternStates::Clear)
            _progress = pictures->GetProgress(Meta);
        if (!IsCompleted() || _showPreviewIfDone)
            _preview = pictures->GetPreview(Meta, true);
    }
    emit changed();
}

double PatternPictureView::Aspect() const
{
    // 100 by 50 gives 2; a missing size counts as a square.
    return Meta && Meta->Width > 0 && Meta->Height > 0 ? static_cast<double>(Meta->Width) / Meta->Height : 1;
}

} // namespace Tessaly::Stitch::UI
