/*
 * Stores the variables' values and raises the asset once a new value is in place.
 */
#include "framework/variables/ScriptableVariables.h"

#include "engine/core/Preferences.h"

int PersistedScriptable::Read()
{
    // Loaded on first use, because Named sets the object name only after construction.
    if (SaveAndLoad && !std::exchange(_initted, true))
        _value = Engine::Preferences::GetInt(objectName());
    return _value;
}

void PersistedScriptable::Write(int value)
{
    // Read comes first, so a later load cannot replace the new value.
    if (value == Read())
        return;
    _value = value;
    if (SaveAndLoad)
        Engine::Preferences::SetInt(objectName(), value);
    Raise();
}

void BoolScriptable::SetValue(bool value)
{
    if (value != Value())
        Write(value ? 1 : 0);
}

void FloatScripatable::SetValue(float value)
{
    _value = value;
    Raise();
}

void DateTimeScriptable::SetValue(const QDateTime& value)
{
    _value = value;
    Raise();
}
