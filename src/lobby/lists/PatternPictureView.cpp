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

} // namespace Tessaly::Stitch::UI
