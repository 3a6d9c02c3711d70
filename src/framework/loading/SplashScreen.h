#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Behaviour.h"

/// What the player sees during the launch: its progress, the sign-in step, and the way out.
class SplashScreen : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString caption MEMBER _caption NOTIFY changed FINAL)
    /// The caption, followed by the percentage from the first step on.
    Q_PROPERTY(QString progressText READ ProgressText NOTIFY changed FINAL)
    Q_PROPERTY(double progress READ Progress NOTIFY changed FINAL)
    Q_PROPERTY(bool progressBarShown MEMBER _progressBarShown NOTIFY changed FINAL)
    Q_PROPERTY(bool blackBGShown MEMBER _blackBGShown NOTIFY changed FINAL)
    Q_PROPERTY(double backWidthScale MEMBER _backWidthScale NOTIFY changed FINAL)
    Q_PROPERTY(double logoScale MEMBER _logoScale NOTIFY changed FINAL)
    /// Pictures for the renderer's warm-up while the launch waits, or none.
    Q_PROPERTY(QQmlListProperty<Engine::Texture> warmUpPictures READ WarmUpPictures NOTIFY changed FINAL)
    Q_PROPERTY(bool warmingUp READ WarmingUp NOTIFY changed FINAL)
    /// Whether the launch is held up by a backend that does not answer.
    Q_PROPERTY(bool connectionTrouble READ ConnectionTrouble NOTIFY changed FINAL)

public:
    /// One step of the launch.
    void UpdateProgressBar(int loadingStagesTotal);
    double Progress() const { return static_cast<double>(_loadCounter) / _stagesTotal; }
    QString ProgressText() const;

    /// Enters the template's state of that name: "FbLogin" or "Inited".
    void AnimState(const QString& key) { setState(key); }
    static void SetAnimState(const QString& key);
    QQmlListProperty<Engine::Texture> WarmUpPictures() { return {this, &_warmUpList}; }
    bool WarmingUp() const { return !_warmUpList.isEmpty(); }
    /// Starts the renderer's warm-up, or ends it.
    static void SetWarmingUp(bool state);
    bool ConnectionTrouble() const { return _connectionTrouble; }
    /// Tells the player that the launch waits for the backend, and offers to quit; or stops telling.
    static void SetConnectionTrouble(bool state);
    Q_INVOKABLE void Quit();

    /// Covers the screen again, with the caption alone, or lifts that cover.
    Q_INVOKABLE void ShowWaitScreen(bool state);
    Q_INVOKABLE void DisableBlackBG();
    Q_INVOKABLE void Disable() { setVisible(false); }
    Q_INVOKABLE void ResizeSplash();

    /// Nothing behind the splash may answer.
    bool OnBackKey() override { return true; }

signals:
    void changed();

protected:
    /// While it covers the screen, the launch's work goes on while the renderer draws: its first frames
    /// can take a new player's renderer half a second.
    void OnActivated() override;
    void OnDeactivated() override;

private:
    inline static Engine::Ref<SplashScreen> _instance;

    QString _caption;
    int _loadCounter = 0;
    int _stagesTotal = 1;
    bool _waiting = false;
    bool _connectionTrouble = false;
    bool _progressBarShown = true;
    bool _blackBGShown = true;
    double _backWidthScale = 1;
    double _logoScale = 1;
    std::vector<Engine::TexturePtr> _warmUpPictures;
    QList<Engine::Texture*> _warmUpList;
};
