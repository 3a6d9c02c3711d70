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

public:
    void ShowWindow(const PatternMeta& meta, const PatternDataPtr& pattern, const PatternHistoryPtr& history);
    Q_INVOKABLE void Close();

    bool OnBackKey() override;

signals:
    void onClose();
    void changed();

private:
    static void OnAnimationEnd();

    HistoryAnimation* _drawingAnimation = nullptr;
    QString _hashTag;
};

} // namespace Tessaly::Stitch::UI
