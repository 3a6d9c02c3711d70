#pragma once

#include "framework/windows/WindowView.h"

#include <QVariantList>

/// The game's own help: how to stitch and move around, and what the boosters and the play modes do. It is
/// shown in a window, and written as a page for the device's browser.
class HelpView : public WindowView
{
    Q_OBJECT
    QML_ELEMENT
    /// Each section a map of "title" and "entries"; each entry a map of "art" or "icon", "name" and "text".
    Q_PROPERTY(QVariantList sections READ Sections NOTIFY changed FINAL)

public:
    static QVariantList Sections();
    /// The help as a page of its own, in the current language.
    static QString Page();
    /// Writes the page into the data folder, and answers its address, or nothing when it cannot be written.
    static QString WritePage();

signals:
    void changed();

protected:
    void OnActivated() override;
};
