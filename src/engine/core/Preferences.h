#pragma once

#include <QString>

/// Small flags and counters that outlast a run, kept in the data folder. Every change is written at once.
namespace Engine::Preferences {

bool Has(const QString& key);

int GetInt(const QString& key, int fallback = 0);
double GetFloat(const QString& key, double fallback = 0);
QString GetString(const QString& key, const QString& fallback = {});

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, double value);
void SetString(const QString& key, const QString& value);

void Delete(const QString& key);
void DeleteAll();

} // namespace Engine::Preferences
