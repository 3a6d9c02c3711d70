#pragma once

#include "lobby/lists/CategoryView.h"

namespace Tessaly::Stitch::UI {

/// The list of imported patterns, with the import button in its first slot.
class ImportListView : public Tessaly::Stitch::UI::CategoryView
{
    Q_OBJECT
    QML_ELEMENT
    /// A child of the placer.
    Q_PROPERTY(QQuickItem* importButton MEMBER _transformImportButton NOTIFY settingsChanged FINAL)

protected:
    std::optional<Metas> GetPatternMetas(ContentType contentType) const override;
    std::vector<double> GetElementRatios(const Metas& metas) const override;
    void SetPatternElement(int indexInList, QQuickItem* element) override;

private:
    QQuickItem* _transformImportButton = nullptr;
};

} // namespace Tessaly::Stitch::UI
