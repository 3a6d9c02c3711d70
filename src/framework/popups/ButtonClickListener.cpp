#include "framework/popups/ButtonClickListener.h"

namespace Tessaly {

void ButtonClickListener::SetButton(QQuickItem* button)
{
    if (std::exchange(_button, button) != button)
        emit buttonChanged();
}

void ButtonClickListener::OnFirstFrame()
{
    // By name, because the buttons' C++ class is private to Qt.
    const QQuickItem* button = Button();
    if (button && button->metaObject()->indexOfSignal("clicked()") >= 0)
        connect(button, SIGNAL(clicked()), this, SLOT(OnButtonClick()));
}

} // namespace Tessaly
