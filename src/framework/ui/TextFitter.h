#pragma once

#include "engine/scene/Behaviour.h"

/// Sizes an item to a label's text and some padding.
class TextFitter : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textToTrack MEMBER _textToTrack FINAL)
    Q_PROPERTY(QQuickItem* targetTransform MEMBER _targetTransform FINAL)
    /// Left and right together, and top and bottom together.
    Q_PROPERTY(QSize padding MEMBER _padding FINAL)
    /// Takes the padding from the room that the label leaves in its parent at the start.
    Q_PROPERTY(bool usePaddingFromText MEMBER _usePaddingFromText FINAL)

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void UpdateLength();

    QPointer<QQuickItem> _textToTrack;
    QPointer<QQuickItem> _targetTransform;
    QSize _padding{0, 0};
    bool _usePaddingFromText = false;
};
