#pragma once

#include "engine/scene/Template.h"

#include <QObject>

namespace Engine {

/// Shows one scene at a time. A scene is a template that fills the stage's scene layer; it replaces the
/// one before at the end of a frame, so no code ever runs inside a scene that is being deleted.
class Scenes : public QObject
{
    Q_OBJECT

public:
    /// The progress of a scene that is loaded and only waits to be shown.
    static constexpr double kLoadedProgress = 0.9;

    static Scenes& Instance();

    /// The game's scenes, in the order that gives them their index.
    void SetSceneNames(const QStringList& names) { _names = names; }

    /// Replaces the scene at the end of this frame.
    void Load(const QString& name);
    void Load(int index);

    /// Loads in the background. With `holdActivation` the scene is not shown before AllowActivation.
    void LoadAsync(const QString& name, bool holdActivation = false);
    void AllowActivation() { _held = false; }
    /// Of the last load: 0, then kLoadedProgress, then 1 once the scene is shown.
    double Progress() const;

    const QString& ActiveName() const { return _activeName; }
    QQuickItem* ActiveRoot() const { return _root; }

    /// Moves an item out of its scene, so that it lasts for the whole run.
    static void KeepAcrossScenes(QQuickItem* item);

    /// The frame loop calls it.
    void ActivateLoadedScene();

signals:
    void activeSceneChanged(const QString& previousName, const QString& newName);

private:
    QStringList _names;
    Template _next;
    bool _held = false;
    QString _activeName;
    Ref<QQuickItem> _root;
};

} // namespace Engine
