#pragma once

#include "framework/variables/ScriptableVariables.h"

/// The base of the components that pass a variable's value to the scene, at once and at each change.
class VariableListener : public ScriptableListener
{
    Q_OBJECT
    QML_ANONYMOUS
    /// Also shows the value on the label or toggle that is the listener's parent.
    Q_PROPERTY(bool setToThisText MEMBER _setToThisText FINAL)

protected:
    void OnActivated() override;
    void ShowOnParent(const char* property, const QVariant& value);

private:
    bool _setToThisText = false;
};

class BoolListener : public VariableListener
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Raise() override;
    Q_INVOKABLE void OnChange(bool value);

signals:
    void valueChange(bool value);
    void valueInverseChange(bool value);

protected:
    BoolScriptable* Asset() const override { return AssetAs<BoolScriptable>(); }
};

class IntListener : public VariableListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textFormat MEMBER _textFormat FINAL)

public:
    void Raise() override;
    Q_INVOKABLE void OnChange(int value);

signals:
    void valueChange(int value);

protected:
    IntScriptable* Asset() const override { return AssetAs<IntScriptable>(); }

private:
    QString _textFormat;
};

class FloatListener : public VariableListener
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Raise() override;
    Q_INVOKABLE void OnChange(float value);

signals:
    void valueChange(float value);

protected:
    FloatScripatable* Asset() const override { return AssetAs<FloatScripatable>(); }
};

/// Listens to the shared clock unless it is given another variable.
class DateTimeListener : public VariableListener
{
    Q_OBJECT
    QML_ELEMENT

public:
    DateTimeListener() { _assetName = DateTimeScriptable::kCurrentTime; }

    void Raise() override;
    Q_INVOKABLE void OnChange(const QDateTime& value);

signals:
    void valueChange(const QDateTime& value);

protected:
    DateTimeScriptable* Asset() const override { return AssetAs<DateTimeScriptable>(); }
};
