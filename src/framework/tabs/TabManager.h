#pragma once

#include "framework/tabs/PageScroller.h"
#include "framework/tabs/Tab.h"

#include <QQmlListProperty>

/// A set of swipeable pages with a button each. They take turns on a strip of three slots, so that any
/// number of tabs costs at most two active pages.
class TabManager : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// Listed by a template with fixed tabs, or made by CreateTabs.
    Q_PROPERTY(QQmlListProperty<QQuickItem> tabsGOs READ Pages FINAL)
    Q_PROPERTY(QQmlListProperty<Tab> tabsButtons READ Buttons FINAL)
    Q_PROPERTY(QString buttonTemplate MEMBER _buttonTemplate NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString pageTemplate MEMBER _pageTemplate NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QQuickItem* tabsButtonsParent MEMBER _tabsButtonsParent NOTIFY settingsChanged FINAL)
    /// Gives the pages their size.
    Q_PROPERTY(QQuickItem* tabsGOsParent MEMBER _tabsGOsParent NOTIFY settingsChanged FINAL)
    Q_PROPERTY(Tessaly::UI::PageScroller* pageScroller MEMBER _pageScroller NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int currentTab READ CurrentTab NOTIFY tabsChanged FINAL)
    Q_PROPERTY(int count READ Count NOTIFY tabsChanged FINAL)
    /// Where the strip of buttons belongs, from 0 at its start to 1 at its end.
    Q_PROPERTY(double scrollPosition READ ScrollPosition NOTIFY tabsChanged FINAL)

public:
    using SetElement = std::function<void(int index, QQuickItem* page)>;

    /// Takes a page and a button for each name from the pool, and gives back those left over.
    void CreateTabs(const QStringList& names, const SetElement& onSetElement);
    /// Without names the buttons keep their labels.
    void InitTabs(const QStringList& names, const SetElement& onSetElement);
    Q_INVOKABLE void SetCurrentTab(int newTab);
    /// Shows that page beside the current one, and no others.
    void SetActiveTabs(int numTab);
    /// `position` is in pages from the current slot.
    void SetPositionInScroller(int numTab, int position);
    void StartTabMovement(int newTab);

    int CurrentTab() const { return _currentTab; }
    int Count() const { return static_cast<int>(_tabsGOs.size()); }
    /// The slot of the current page.
    int CurrentScrollerPos() const;
    double ScrollPosition() const { return static_cast<double>(_currentTab) / std::max(Count() - 1, 1); }

signals:
    void settingsChanged();
    void tabsChanged();

protected:
    void OnCreated() override;

private:
    QQmlListProperty<QQuickItem> Pages() { return {this, &_tabsGOs}; }
    QQmlListProperty<Tab> Buttons() { return {this, &_tabsButtons}; }

    /// False when the pool runs dry.
    bool Resize(qsizetype count);
    void InitScroller();
    void FitPages();
    int Clamped(int tab) const { return std::clamp(tab, 0, std::max(Count() - 1, 0)); }
    int TabAtSlot(int slot) const { return Clamped(slot + _currentTab - CurrentScrollerPos()); }

    QList<QQuickItem*> _tabsGOs;
    QList<Tab*> _tabsButtons;
    QString _buttonTemplate = "Lobby/Tab";
    QString _pageTemplate = "Lobby/Tab";
    QQuickItem* _tabsButtonsParent = nullptr;
    QQuickItem* _tabsGOsParent = nullptr;
    Tessaly::UI::PageScroller* _pageScroller = nullptr;
    int _currentTab = 0;
};
