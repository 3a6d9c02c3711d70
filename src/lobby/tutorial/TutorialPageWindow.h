#pragma once

#include "engine/core/PerRun.h"
#include "framework/windows/WindowView.h"

/// The window that teaches the game in swiped pages, for a new player and from the help control.
class TutorialPageWindow : public WindowView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageCount MEMBER mPageCount NOTIFY pageChanged FINAL)
    /// The pages' captions.
    Q_PROPERTY(QStringList tutorialTexts MEMBER TutorialTexts NOTIFY pageChanged FINAL)
    Q_PROPERTY(int currentPage MEMBER _currnetTabIndex NOTIFY pageChanged FINAL)
    Q_PROPERTY(QString caption READ Caption NOTIFY pageChanged FINAL)

public:
    /// The player asked for help: the window reports no start and never closes by itself.
    inline static Engine::PerRun<bool> OpenedInTutorialPattern;

    /// Makes a page in its slot of the list; null for an index that has none.
    Q_INVOKABLE QQuickItem* MakePage(int index, QQuickItem* slot) const;

    Q_INVOKABLE void SwitchToTab(int index);
    Q_INVOKABLE void SwitchToTheRight() { SwitchToTab(_currnetTabIndex + 1); }
    Q_INVOKABLE void SwitchToTheLeft() { SwitchToTab(_currnetTabIndex - 1); }
    Q_INVOKABLE void OnDotClicked(int index);
    /// A swipe ended with the nearest page's left edge at `pageLeft` in the viewport.
    Q_INVOKABLE void OnEndDrag(double velocity, int nearestPage, double pageLeft);
    Q_INVOKABLE void CloseThisWindow();

signals:
    void pageChanged();
    void snapRequested();

protected:
    void OnFirstFrame() override;

private:
    QString Caption() const { return TutorialTexts.value(_currnetTabIndex); }

    int mPageCount = 6;
    QStringList TutorialTexts;
    int _currnetTabIndex = 0;
    Engine::TaskHandle _autoClose;
};
