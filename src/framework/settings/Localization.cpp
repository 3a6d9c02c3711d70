/*
 * Matches language names against a fixed list, stores the choice in the preferences and swaps the
 * Qt translator to suit. Both start-up and a later choice end in Load, which does nothing when the
 * language is already the current one.
 */
#include "framework/settings/Localization.h"

#include "engine/core/Console.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Stage.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

constexpr const char* kLanguageKey = "language";
/// The texts in the sources are in this language, so it has no translation file.
constexpr const char* kSourceLanguage = "English";
constexpr std::array kLanguages = {kSourceLanguage, "Spanish", "German"};

} // namespace

QString Localization::FindLanguage(const QString& name)
{
    // Cuts at the first bracket, so "Spanish (Mexico)" is compared as "Spanish".
    const QString bare = name.section('(', 0, 0).trimmed();
    const auto* found = std::ranges::find_if(
        kLanguages, [&bare](const char* known) { return bare.compare(known, Qt::CaseInsensitive) == 0; });
    return found == kLanguages.end() ? QString() : *found;
}

void Localization::SetCurrentLanguage(const QString& language)
{
    Engine::Preferences::SetString(kLanguageKey, language);
    Load(language);
}

void Localization::OnCreated()
{
    instance = this;
    const QString system = Platform::Get<Platform::IDevice>().SystemLanguage();
    const QString language = FindLanguage(Engine::Preferences::GetString(kLanguageKey, system));
    // Set before Load, so that a stored or system English counts as no change and a first run in
    // English loads nothing.
    _currentLanguage = kSourceLanguage;
    if (!language.isEmpty())
        Load(language);
}

void Localization::OnDestroyed()
{
    QCoreApplication::removeTranslator(&_translator);
}

void Localization::Load(const QString& language)
{
    if (std::exchange(_currentLanguage, language) == language)
        return;
    // The old translator has to go even when English is chosen: nothing is installed in its place
    // then, and the texts fall back to those in the sources.
    QCoreApplication::removeTranslator(&_translator);
    if (language != kSourceLanguage) {
        if (_translator.load(":/assets/translations/" + language + ".qm"))
            QCoreApplication::installTranslator(&_translator);
        else
            Engine::Console::Error("There is no translation into " + language);
    }
    Engine::Stage::Instance().QmlEngine()->retranslate();
    emit languageChanged();
}
