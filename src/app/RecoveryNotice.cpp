/*
 * Turns the outcome of the backend's check of its records into at most one alert. A new account
 * and a restored copy each have a translated text, and the second names the copy's local date and
 * time in the manner of the game's language.
 */
#include "app/RecoveryNotice.h"

#include "framework/settings/Localization.h"
#include "framework/windows/PopUpManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace {

constexpr const char* kKey = "BackendRecovered";

// The game names its languages in English words, which are matched here one by one. Any other
// name, or no Localization yet, gives American English.
QLocale LocaleOfTheGame()
{
    const QString language = Localization::instance ? Localization::instance->CurrentLanguage() : QString();
    if (language == "Spanish")
        return QLocale(QLocale::Spanish, QLocale::Spain);
    if (language == "German")
        return QLocale(QLocale::German, QLocale::Germany);
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// Whatever is not Begun is worded as a restored copy, so the caller has to leave out Sound first.
QString Text(const Server::Recovery& recovery)
{
    if (recovery.outcome == Server::Recovery::Outcome::Begun)
        return QCoreApplication::translate("Terms",
                                           "The records of your account were damaged, and no good copy of "
                                           "them had been kept, so a new account has begun.");
    const QLocale locale = LocaleOfTheGame();
    // Counted in seconds from 1970 UTC: 86400 is midnight on 2 January 1970 for a player in UTC.
    const QDateTime kept = QDateTime::fromSecsSinceEpoch(recovery.copyTime).toLocalTime();
    return QCoreApplication::translate("Terms",
                                       "The records of your account were damaged, so they were put back "
                                       "as they were on %1 at %2: the coins, boosters and pictures that "
                                       "you had then are yours again.")
        .arg(locale.toString(kept.date(), QLocale::LongFormat),
             locale.toString(kept.time(), QLocale::ShortFormat));
}

} // namespace

void TellOfRecovery(const Server::Recovery& recovery)
{
    if (recovery.outcome != Server::Recovery::Outcome::Sound)
        PopUpManager::ShowAlert(PopUpType::SystemMessage, kKey, false, Text(recovery));
}
