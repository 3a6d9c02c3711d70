#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Behaviour.h"

#include <QQmlListProperty>

namespace Tessaly::Stitch::UI {
class MenuController;
}

class CheatEvents : public QObject
{
    Q_OBJECT

signals:
    void cheatModeChanged();
};

/// The hidden area of the lobby that opens the developers' overlay, and the overlay's tools. The gesture is
/// a drag that stays on the area during ten taps of another finger, or ten clicks of the right button.
class CheatActivator : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// Shown while the overlay is open.
    Q_PROPERTY(QQmlListProperty<QQuickItem> listOfGO READ ListOfGO FINAL)
    Q_PROPERTY(QString rateText READ RateText NOTIFY rateChanged FINAL)
    /// The game log, newest first, with errors and warnings between colour marks.
    Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged FINAL)
    /// The same as the markup of a label.
    Q_PROPERTY(QString styledText READ StyledText NOTIFY textChanged FINAL)
    /// Of the current pattern; zero without one.
    Q_PROPERTY(int patternWidth MEMBER _patternWidth NOTIFY patternChanged FINAL)
    Q_PROPERTY(int patternHeight MEMBER _patternHeight NOTIFY patternChanged FINAL)
    Q_PROPERTY(int colorsAmount MEMBER _colorsAmount NOTIFY patternChanged FINAL)

public:
    inline static Engine::PerRun<bool> cheatModeActive;
    static CheatEvents* Events();

    CheatActivator();

    // The gesture and the overlay: CheatActivator.cpp

    void OnDragggingStart();
    void OnDragOut() { _dragStarted = false; }
    void OnClick();
    Q_INVOKABLE void Hide() { SetCheatMode(false); }
    Q_INVOKABLE void UpdateLog();

    // The tools, for the lobby controller's current pattern: CheatActivatorTools.cpp

    /// The other side follows the picture's aspect. A text that is not a positive number is ignored.
    Q_INVOKABLE void SetWidth(const QString& text);
    Q_INVOKABLE void SetHeight(const QString& text);
    Q_INVOKABLE void SetColorsAmount(const QString& text);
    /// Builds the pattern anew, without its stitches, and opens it.
    Q_INVOKABLE void Apply();
    Q_INVOKABLE void SendPatternData();
    Q_INVOKABLE static void ClearCash();
    Q_INVOKABLE static void Crash() {}

signals:
    void rateChanged();
    void textChanged();
    void patternChanged();

protected:
    void OnCreated() override { SetCheatMode(*cheatModeActive); }
    void OnFrame() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    static constexpr int kClicksToOpen = 10;

    QQmlListProperty<QQuickItem> ListOfGO() { return {this, &_listOfGO}; }
    QString RateText() const;
    QString StyledText() const;

    void SetCheatMode(bool active);
    void FollowPointer(int pointerId, QPointF position);
    void CountFrame();

    Tessaly::Stitch::UI::MenuController* Controller();
    void SetSide(Qt::Orientation side, const QString& text);
    void ShowPattern();

    QList<QQuickItem*> _listOfGO;
    /// The pointer that went down first, and where, until its drag starts.
    int _pointerId = -1;
    std::optional<QPointF> _pressedAt;
    bool _dragStarted = false;
    int _clicksLeft = kClicksToOpen;

    QString _text;
    int _frameCount = 0;
    int _currentRate = 0;
    double _timer = 0;

    int _patternWidth = 0;
    int _patternHeight = 0;
    int _colorsAmount = 0;
};
