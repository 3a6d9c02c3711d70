/*
 * Carries values both ways between variables and the scene. Raise sends the value out as signals
 * and, if asked, onto the parent; OnChange writes the scene's value back to the variable.
 */
#include "framework/variables/VariableListeners.h"

#include "engine/core/Format.h"

#include <QtMath>

void VariableListener::OnActivated()
{
    ScriptableListener::OnActivated();
    // Gives the scene the current value without waiting for a change. Raise uses the asset
    // unchecked, hence the test.
    if (Asset())
        Raise();
}

void VariableListener::ShowOnParent(const char* property, const QVariant& value)
{
    // A parent that lacks the property is left alone.
    if (_setToThisText && parentItem() && parentItem()->property(property).isValid())
        parentItem()->setProperty(property, value);
}

void BoolListener::Raise()
{
    const bool value = Asset()->Value();
    emit valueChange(value);
    emit valueInverseChange(!value);
    ShowOnParent("on", value);
}

void BoolListener::OnChange(bool value)
{
    if (Asset())
        Asset()->SetValue(value);
}

void IntListener::Raise()
{
    const int value = Asset()->Value();
    emit valueChange(value);
    // A carriage return in the format or its result becomes a line break.
    ShowOnParent("text", _textFormat.isEmpty() ? QString::number(value)
                                               : Engine::Format(_textFormat, value).replace('\r', '\n'));
}

void IntListener::OnChange(int value)
{
    if (Asset())
        Asset()->SetValue(value);
}

void FloatListener::Raise()
{
    const float value = Asset()->Value();
    emit valueChange(value);
    // Rounds down: 2.9 shows 2 and -0.5 shows -1, while the signal carries the exact value.
    ShowOnParent("text", QString::number(qFloor(value)));
}

void FloatListener::OnChange(float value)
{
    if (Asset())
        Asset()->SetValue(value);
}

void DateTimeListener::Raise()
{
    emit valueChange(Asset()->Value());
}

void DateTimeListener::OnChange(const QDateTime& value)
{
    if (Asset())
        Asset()->SetValue(value);
}
