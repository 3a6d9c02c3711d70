#pragma once

#include "economy/promos/PromoData.h"
#include "engine/scene/Behaviour.h"

/// The lobby's button that shows the previews of the available promotions in turn, and opens the one on show.
class PromoButtonsView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* previewParent MEMBER _previewParent NOTIFY changed FINAL)
    /// Null until a preview has come.
    Q_PROPERTY(QQuickItem* preview READ Preview NOTIFY changed FINAL)

public:
    void UpdatePromo();
    void ShowPreview();
    Q_INVOKABLE void OnPointerClick();

    QQuickItem* Preview() const { return _old; }

signals:
    void changed();

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    QQuickItem* _previewParent = this;
    std::vector<PromoData> _promosToShow;
    std::size_t _currentPromo = 0;
    std::optional<PromoData> _data;
    Engine::Ref<QQuickItem> _old;
    double _timer = 0;
};
