#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Stitch::UI {

/// A reward's amount from the general configuration, as a text for a label.
class ValueView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ValueType valueType MEMBER _valueType NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText MEMBER _amountText NOTIFY changed FINAL)

public:
    enum class ValueType { PatternCompleteAward, ShareAward };
    Q_ENUM(ValueType)

signals:
    void changed();

protected:
    void OnActivated() override;

private:
    void ShowValue();

    ValueType _valueType = ValueType::PatternCompleteAward;
    QString _amountText;
};

} // namespace Tessaly::Stitch::UI
