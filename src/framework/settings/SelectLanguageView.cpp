/*
 * Passes a chosen language on to Localization and then works out the selected toggle from what
 * Localization reports, not from the argument.
 */
#include "framework/settings/SelectLanguageView.h"

#include "backend/boot/GLOBAL.h"
#include "framework/settings/Localization.h"

void SelectLanguageView::SetLanguage(const QString& language)
{
    const QString known = Localization::FindLanguage(language);
    if (known.isEmpty() || !Localization::instance) {
        GLOBAL::Log("LanguageSelectView: No such language: " + language, LogType::Error);
        return;
    }
    Localization::instance->SetCurrentLanguage(known);
    SelectCurrent();
}

void SelectLanguageView::SelectCurrent()
{
    const QString current = Localization::instance ? Localization::instance->CurrentLanguage() : QString();
    // indexOf gives -1 for a language that has no toggle, and max turns that into 0, the first
    // one.
    _selected = std::max(0, static_cast<int>(_languageToggles.indexOf(current)));
    emit selectedChanged();
}
