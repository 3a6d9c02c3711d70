#pragma once

#include "lobby/lists/AlbumSummary.h"

#include <QPointer>

namespace Tessaly::Stitch::UI {

/// An album's card in a list.
class AlbumView : public Tessaly::Stitch::UI::AlbumSummary
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool newIcon MEMBER _newIcon NOTIFY changed FINAL)
    Q_PROPERTY(bool hotIcon MEMBER _hotIcon NOTIFY changed FINAL)
    /// How many of its pictures an ad each unlocks; empty when that is not on offer.
    Q_PROPERTY(QString partialOwnedText MEMBER _partialOwnedText NOTIFY changed FINAL)
    Q_PROPERTY(bool saleIcon READ ShowsSale NOTIFY changed FINAL)
    Q_PROPERTY(QString timerText MEMBER _timerText NOTIFY timerTextChanged FINAL)
    /// What shows the countdown, which counts only while that is on screen.
    Q_PROPERTY(QQuickItem* timerLabel MEMBER _timerLabel NOTIFY changed FINAL)

public:
    void SetAlbum(const Album& album);
    Q_INVOKABLE void OnAlbumClick();
    /// Counts a discount down; the shared clock calls it.
    Q_INVOKABLE void Timer();
    /// Until the discount ends, in milliseconds.
    qint64 TimeForAvailable() const;

    Q_INVOKABLE void SetSize(double width) { setWidth(width); }
    void ActiveNewIcon(bool active);
    void ActiveHotIcon(bool active);
    bool ShowsSale() const { return _hasTimer && !IsBought(); }

signals:
    void timerTextChanged();

protected:
    void Show(const Album& album) override { SetAlbum(album); }
    void OnActivated() override;

private:
    bool TimerOnScreen() const;

    bool _newIcon = false;
    bool _hotIcon = false;
    bool _hasTimer = false;
    QString _partialOwnedText;
    QString _timerText;
    QPointer<QQuickItem> _timerLabel;
};

} // namespace Tessaly::Stitch::UI
