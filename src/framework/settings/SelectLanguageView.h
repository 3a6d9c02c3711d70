#pragma once

#include "framework/windows/WindowView.h"

/// The window in which the player chooses the game's language.
class SelectLanguageView : public WindowView
{
    Q_OBJECT
    QML_ELEMENT
    /// The languages that have a toggle, by their English names.
    Q_PROPERTY(QStringList languageToggles MEMBER _languageToggles NOTIFY togglesChanged FINAL)
    /// The index of the toggle that is on.
    Q_PROPERTY(int selected MEMBER _selected NOTIFY selectedChanged FINAL)

public:
    Q_INVOKABLE void SetLanguage(const QString& language);

signals:
    void togglesChanged();
    void selectedChanged();

protected:
    void OnActivated() override { SelectCurrent(); }

private:
    void SelectCurrent();

    QStringList _languageToggles;
    int _selected = 0;
};
