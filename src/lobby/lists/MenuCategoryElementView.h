#pragma once

#include "framework/lists/ProjectScrollListBehaviour.h"
#include "framework/tabs/InputState.h"
#include "framework/tabs/SwipeArea.h"
#include "game/records/PatternMeta.h"

namespace Tessaly::Stitch::UI {

class PatternView;

/// A sideways row of one album's tiles that follows the finger, glides on, and gives at its ends.
class MenuCategoryElementView : public Tessaly::UI::ProjectScrollListBehaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// Where a finger takes hold of the row.
    Q_PROPERTY(Tessaly::UI::SwipeArea* scroll MEMBER _transformScroll NOTIFY settingsChanged FINAL)
    /// The tiles' template.
    Q_PROPERTY(QString elementLocation MEMBER _elementLocation NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString categoryName MEMBER _categoryName NOTIFY categoryNameChanged FINAL)

public:
    MenuCategoryElementView() { IsHorizontal = true; }

    void UpdateElement(int categoryId);
    void SetCategoryName(const QString& name);
    void SetSize(double width) { setWidth(width); }
    void SaveCurrentPosition() const;
    void ApplyPosition(double position);
    Q_INVOKABLE void OnShowAll() const;

    /// Asked before a drag starts, with true, and when the finger lifts, with false.
    std::function<bool(bool)> MovementFunc;
    std::function<void(const PatternMetaPtr&, PatternView*)> InnerSetElementAction;
    std::function<void(double)> SavePositionAction;
    std::function<void()> ShowCategoryAction;

signals:
    void categoryNameChanged();

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    bool BindTile(int index, QQuickItem* tile) const;
    void Glide();
    void Follow(double finger);
    void LetGo();
    bool MayMove(bool starting) const { return !MovementFunc || MovementFunc(starting); }
    double WithinEdges(double position) const { return std::clamp(position, _endAnchoredPosition, 0.0); }

    Tessaly::UI::SwipeArea* _transformScroll = nullptr;
    QString _elementLocation = "Lobby/Pattern";
    QString _categoryName;
    std::vector<PatternMetaPtr> _patterns;

    InputState _inputState = InputState::None;
    double _startPosition = 0;
    double _prevPosition = 0;
    /// Where the finger has put the row, before the elastic edges.
    double _currentAnchoredPosition = 0;
    double _endAnchoredPosition = 0;
    /// In units a frame.
    double _scrollSpeed = 0;
    double _scrollMemoryTimer = 0;
    Engine::TaskHandle _returnTween;
};

} // namespace Tessaly::Stitch::UI
