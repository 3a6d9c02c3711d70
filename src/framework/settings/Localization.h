#pragma once

#include "engine/scene/Behaviour.h"

#include <QTranslator>

/// Keeps the game in the language that the player chose, or else in the system's when the game speaks it.
/// Languages are named in English.
class Localization : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    inline static Engine::Ref<Localization> instance;

    /// The language that a name stands for, or nothing. Case and a region in brackets do not matter.
    static QString FindLanguage(const QString& name);

    const QString& CurrentLanguage() const { return _currentLanguage; }
    /// Takes a name that FindLanguage gave. Every text on screen follows, and the choice is kept.
    void SetCurrentLanguage(const QString& language);

signals:
    /// For the views that translate in C++; the templates follow by themselves.
    void languageChanged();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Load(const QString& language);

    QString _currentLanguage;
    QTranslator _translator;
};
