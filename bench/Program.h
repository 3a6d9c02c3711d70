#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <optional>

namespace Bench {

/// Another executable of the build, started fresh and watched from outside: when it says a line, what it
/// holds in memory and the processor time of all its threads. Each one that a row starts has the same private
/// home and environment, which is the one the game has on a device with no speakers and no desktop session.
class Program
{
public:
    /// Whether it finds the compiled shaders of the runs before it, or starts with a cache of its own that is
    /// empty, as on a player's very first launch.
    enum class Cache { Shared, Empty };

    /// The probe that runs the game in a data folder, or the bare window.
    static QString Game();
    static QString BareWindow();
    /// A library to preload into the game, which counts the heap that the game holds without its renderer's
    /// and its GL driver's share; the probe says it at "ownheap".
    static QString HeapCounter();

    /// With the libraries preloaded into it.
    Program(const QString& executable, const QStringList& arguments = {}, Cache cache = Cache::Shared,
            const QStringList& preloaded = {});
    /// Asks it to quit, and kills it when it does not within a few seconds.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The milliseconds from the start to the first of these lines after those read so far, and which it was;
    /// nothing when the program ends or says none of them within the time.
    struct Said
    {
        double milliseconds = 0;
        QString line;
    };
    std::optional<Said> WaitFor(const QStringList& lines, double seconds = 60);
    void Send(const QString& command);
    /// Sends a command that the program answers with a line of its name and a number; not a number when no
    /// answer comes.
    double Ask(const QString& command, double seconds = 10);
    /// Quits, and says whether it ended by itself and well.
    bool Quit();

    double CpuMilliseconds() const;
    double ResidentMegabytes() const;
    /// The share of one core that it takes over that many seconds, in percent.
    double CpuPercentOver(double seconds) const;
    /// The last of what it wrote on its error output, to say why it failed.
    QString Errors() const;

private:
    static QProcessEnvironment Environment();
    /// The next line that it says, read by then; nothing when it ends or says none.
    std::optional<QString> NextLine(double giveUpAt);

    std::optional<QTemporaryDir> _cache;
    QTemporaryFile _errors;
    QProcess _process;
    QString _output;
    double _startedAt = 0;
};

/// Waits without working, so that the bench takes nothing from what it measures.
void Rest(double seconds);

} // namespace Bench
