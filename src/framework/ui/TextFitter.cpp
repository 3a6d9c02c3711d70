/*
 * Keeps an item as large as a label's implicit size plus padding. The padding may be measured once
 * at creation, before any fit changes the layout. After that, each change of the implicit size
 * leads to UpdateLength.
 */
#include "framework/ui/TextFitter.h"

#include <QtMath>

namespace {

constexpr double kFirstFitDelay = 0.1;
constexpr double kTolerance = 1;

} // namespace

void TextFitter::OnCreated()
{
    if (!_usePaddingFromText || !_textToTrack)
        return;
    const QRectF label(_textToTrack->position(), _textToTrack->size());
    const QSizeF room = _textToTrack->parentItem()->size();
    // A label from 10 to 180 in a parent 200 wide gives 10 + 20 = 30.
    _padding = {qFloor(label.left()) + qFloor(room.width() - label.right()),
                qFloor(label.top()) + qFloor(room.height() - label.bottom())};
}

void TextFitter::OnActivated()
{
    if (!_textToTrack)
        return;
    ConnectWhileActive(_textToTrack.data(), &QQuickItem::implicitWidthChanged, &TextFitter::UpdateLength);
    ConnectWhileActive(_textToTrack.data(), &QQuickItem::implicitHeightChanged, &TextFitter::UpdateLength);
    // Text that is already laid out sends no change signal, so the first fit is asked for here.
    CallLater(kFirstFitDelay, [this] { UpdateLength(); });
}

void TextFitter::UpdateLength()
{
    if (!_textToTrack || !_targetTransform)
        return;
    const QSizeF size = QSizeF(_textToTrack->implicitWidth(), _textToTrack->implicitHeight()) + _padding;
    const QSizeF error = size - _targetTransform->size();
    // The error counts both axes together: 0.6 and 0.9 give about 1.08, which resizes.
    if (qHypot(error.width(), error.height()) > kTolerance)
        _targetTransform->setSize(size);
}
