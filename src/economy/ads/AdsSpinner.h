#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Ads {

/// A spinner from the moment a rewarded ad starts until it has ended, however it ends.
class AdsSpinner : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown MEMBER _shown NOTIFY shownChanged FINAL)

signals:
    void shownChanged();

protected:
    void OnFirstFrame() override;

private:
    void Show(bool shown);

    bool _shown = false;
};

} // namespace Tessaly::Ads
