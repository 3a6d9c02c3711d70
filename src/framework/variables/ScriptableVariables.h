#pragma once

#include "framework/variables/ScriptableAsset.h"

#include <QDateTime>

// Named values that tell their listeners of each change.

/// A whole number that is kept in the preference of the variable's name.
class PersistedScriptable : public ScriptableAsset
{
    Q_OBJECT

public:
    bool SaveAndLoad = true;

protected:
    int Read();
    void Write(int value);

private:
    bool _initted = false;
    int _value = 0;
};

class BoolScriptable : public PersistedScriptable
{
    Q_OBJECT

public:
    static BoolScriptable& Named(const QString& name) { return ScriptableAsset::Named<BoolScriptable>(name); }

    bool Value() { return Read() == 1; }
    void SetValue(bool value);
    void InverseValue() { SetValue(!Value()); }
};

class IntScriptable : public PersistedScriptable
{
    Q_OBJECT

public:
    static IntScriptable& Named(const QString& name) { return ScriptableAsset::Named<IntScriptable>(name); }

    int Value() { return Read(); }
    void SetValue(int value) { Write(value); }
};

class FloatScripatable : public ScriptableAsset
{
    Q_OBJECT

public:
    static FloatScripatable& Named(const QString& name)
    {
        return ScriptableAsset::Named<FloatScripatable>(name);
    }

    float Value() const { return _value; }
    /// Raises even when the value is the same.
    void SetValue(float value);

private:
    float _value = 0;
};

class DateTimeScriptable : public ScriptableAsset
{
    Q_OBJECT

public:
    static constexpr const char* kCurrentTime = "CurrentTime";

    static DateTimeScriptable& Named(const QString& name)
    {
        return ScriptableAsset::Named<DateTimeScriptable>(name);
    }
    /// The shared clock, which the bootstrap sets once a second.
    static DateTimeScriptable& CurrentTime() { return Named(kCurrentTime); }

    const QDateTime& Value() const { return _value; }
    /// Raises even when the value is the same.
    void SetValue(const QDateTime& value);

private:
    QDateTime _value;
};
