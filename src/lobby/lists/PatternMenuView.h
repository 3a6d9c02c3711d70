#pragma once

#include "lobby/lists/PatternPictureView.h"
#include "lobby/share/CaptureAndShare.h"

namespace Tessaly::Stitch::UI {

/// The menu of one pattern: continue, start over, erase, share or save it. Erasing a begun or finished
/// picture asks first.
class PatternMenuView : public Tessaly::Stitch::UI::PatternPictureView
{
    Q_OBJECT
    QML_ELEMENT
    /// The template eases out after it.
    Q_PROPERTY(bool open MEMBER _open NOTIFY changed FINAL)
    Q_PROPERTY(bool enableClear MEMBER _enableClear NOTIFY changed FINAL)
    Q_PROPERTY(QQuickItem* pattern MEMBER _transformPattern NOTIFY settingsChanged FINAL)
    Q_PROPERTY(CaptureAndShare* share MEMBER _share NOTIFY settingsChanged FINAL)

public:
    static constexpr auto kRenewKey = "RenewPattern";
    static constexpr auto kClearKey = "ClearPattern";

    void Open(const PatternMetaPtr& meta, bool enableClear);
    Q_INVOKABLE void Close();

    Q_INVOKABLE void OnContinue();
    Q_INVOKABLE void OnRenew();
    Q_INVOKABLE void OnClear();
    Q_INVOKABLE void OnShare();
    Q_INVOKABLE void OnSave();

signals:
    void settingsChanged();

private:
    void AskBeforeErasing(const QString& key, const QString& question, const QString& confirm,
                          const std::function<void()>& erase);
    void Clear();

    bool _open = false;
    bool _enableClear = false;
    QQuickItem* _transformPattern = nullptr;
    CaptureAndShare* _share = nullptr;
};

} // namespace Tessaly::Stitch::UI
