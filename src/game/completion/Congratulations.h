#pragma once

#include "game/completion/HistoryAnimation.h"

namespace Tessaly::Stitch::UI {

/// The completion screen: the replay, the coins and the way back to the lobby.
class Congratulations : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        Tessaly::Stitch::UI::HistoryAnimation* drawingAnimation MEMBER _drawingAnimation NOTIFY changed FINAL)
    Q_PROPERTY(QString hashTag MEMBER _hashTag NOTIFY changed FINAL)
    /// The button under the replay leaves, where it skipped the replay; it does so only a moment after the
    /// replay has ended and not while it is held, so that a tap meant to skip, or the second tap of a quick
    /// double tap, never leaves.
    Q_PROPERTY(bool continueShown READ ContinueShown NOTIFY changed FINAL)
    /// Whether a finger holds that button down.
    Q_PROPERTY(bool buttonHeld MEMBER _buttonHeld WRITE SetButtonHeld NOTIFY changed FINAL)

public:
    void ShowWindow(const PatternMeta& meta, const PatternDataPtr& pattern, const PatternHistoryPtr& history);
    Q_INVOKABLE void Close();
    /// The button under the replay: skips the replay, or leaves once it shows "Continue".
    Q_INVOKABLE void SkipOrContinue();

    bool ContinueShown() const { return _continueShown; }
    void SetButtonHeld(bool held);
    bool OnBackKey() override;

signals:
    void onClose();
    void changed();

protected:
    void OnCreated() override;

private:
    static void OnAnimationEnd();
    void UpdateContinue();

    HistoryAnimation* _drawingAnimation = nullptr;
    QString _hashTag;
    bool _continueShown = false;
    bool _buttonHeld = false;
    Engine::TaskHandle _showingContinue;
};

} // namespace Tessaly::Stitch::UI
