/*
 * Runs another executable as a child process and talks to it by lines: commands go to its standard
 * input, and answers come back from its standard output through one buffer. WaitFor and Ask both
 * take lines off that buffer through NextLine, so a line that one of them skips is gone for the
 * next call. Processor time and memory are read from /proc while the child lives, and its error
 * output goes to a temporary file that Errors reads back. Quit closes the child's input and kills
 * it when the wait runs out.
 */
#include "Program.h"

#include "Timing.h"
#include "support/QtEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <unistd.h>

#include <thread>

namespace Bench {
namespace {

constexpr int kQuitMilliseconds = 10000;
constexpr int kErrorLines = 20;

QByteArray ProcFile(qint64 pid, const char* name)
{
    // An empty array stands for a file that cannot be opened, as when the process is gone; the
    // callers turn that into not a number.
    QFile file(QString("/proc/%1/%2").arg(pid).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Where the bench's own executable is, beside which the build puts the others.
QString Folder()
{
    // Comes first because applicationDirPath needs a QCoreApplication.
    StartQt();
    return QCoreApplication::applicationDirPath();
}

} // namespace

QString Program::Game()
{
    return Folder() + "/brimlow-probe";
}

QString Program::BareWindow()
{
    return Folder() + "/brimlow-bare-window";
}

QString Program::HeapCounter()
{
    return Folder() + "/brimlow-heap-counter.so";
}

QProcessEnvironment Program::Environment()
{
    // Static, so the programs of one bench run share this folder, and it is removed when the bench
    // exits.
    static const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The bench's own window is paced by hand; these programs run as a player's would.
    environment.remove("QSG_RENDER_LOOP");
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(name, home.path());
    environment.insert("SDL_AUDIODRIVER", "dummy");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    environment.insert("LC_ALL", "C.UTF-8");
    return environment;
}

Program::Program(const QString& executable, const QStringList& arguments, Cache cache,
                 const QStringList& preloaded)
{
    QProcessEnvironment environment = Environment();
    // The new folder replaces the shared cache that Environment has set. It is a member declared
    // before the process, so it is removed after the process object is gone.
    if (cache == Cache::Empty && _cache.emplace().isValid())
        environment.insert("XDG_CACHE_HOME", _cache->path());
    if (!preloaded.isEmpty())
        environment.insert("LD_PRELOAD", preloaded.join(':'));
    _process.setProcessEnvironment(environment);
    // Read only at the end, so that a program that says much is never held up by a full pipe.
    if (_errors.open())
        _process.setStandardErrorFile(_errors.fileName());
    // Read before the start, so that the times of WaitFor include creating the process.
    _startedAt = Milliseconds(Clock::Wall);
    _process.start(executable, arguments);
}

Program::~Program()
{
    Quit();
}

std::optional<Program::Said> Program::WaitFor(const QStringList& lines, double seconds)
{
    const double giveUpAt = Milliseconds(Clock::Wall) + seconds * 1e3;
    while (const std::optional<QString> line = NextLine(giveUpAt)) {
        if (lines.contains(*line))
            return Said{Milliseconds(Clock::Wall) - _startedAt, *line};
    }
    return std::nullopt;
}

std::optional<QString> Program::NextLine(double giveUpAt)
{
    for (;;) {
        // Lines already in the buffer are handed out first, even when the time is up or the
        // program has ended.
        if (const qsizetype end = _output.indexOf('\n'); end >= 0) {
            const QString line = _output.left(end);
            _output.remove(0, end + 1);
            return line;
        }
        const double left = giveUpAt - Milliseconds(Clock::Wall);
        if (left <= 0 || _process.state() == QProcess::NotRunning ||
            (!_process.waitForReadyRead(static_cast<int>(left)) && _process.state() == QProcess::NotRunning))
            return std::nullopt;
        // Output may break off in the middle of a line: "lob" stays in the buffer until "by" and
        // its line end arrive, and the search above then finds "lobby".
        _output += QString::fromUtf8(_process.readAllStandardOutput());
    }
}

void Program::Send(const QString& command)
{
    _process.write((command + '\n').toUtf8());
    _process.waitForBytesWritten();
}

double Program::Ask(const QString& command, double seconds)
{
    Send(command);
    const double giveUpAt = Milliseconds(Clock::Wall) + seconds * 1e3;
    const QString answer = command + ' ';
    while (const std::optional<QString> line = NextLine(giveUpAt)) {
        bool isNumber = false;
        // For "ownheap" the prefix is 8 characters long, so "ownheap 4096" gives 4096. The prefix
        // is checked as well, since another line could also hold a number from that position on.
        const double value = line->mid(answer.size()).toDouble(&isNumber);
        if (line->startsWith(answer) && isNumber)
            return value;
    }
    return qQNaN();
}

bool Program::Quit()
{
    // A second call, such as the destructor's after an explicit one, ends here and gives the
    // verdict from the exit status and code.
    if (_process.state() == QProcess::NotRunning)
        return _process.exitStatus() == QProcess::NormalExit && _process.exitCode() == 0;
    _process.closeWriteChannel();
    if (!_process.waitForFinished(kQuitMilliseconds)) {
        _process.kill();
        _process.waitForFinished();
        return false;
    }
    return _process.exitStatus() == QProcess::NormalExit && _process.exitCode() == 0;
}

double Program::CpuMilliseconds() const
{
    // The fields after the name, which may hold spaces: the 12th and 13th are the user and system time.
    const QByteArray stat = ProcFile(_process.processId(), "stat");
    // Cutting after the last ')' makes the state letter field 0, whatever the name holds, which
    // puts the user time at 11 and the system time at 12.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return qQNaN();
    // Clock ticks become milliseconds: at 100 ticks a second, 250 ticks are 2500 ms.
    return static_cast<double>(fields[11].toLongLong() + fields[12].toLongLong()) * 1e3 /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Program::ResidentMegabytes() const
{
    const QRegularExpressionMatch match =
        QRegularExpression(R"(VmRSS:\s*(\d+) kB)").match(QString(ProcFile(_process.processId(), "status")));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : qQNaN();
}

double Program::CpuPercentOver(double seconds) const
{
    const double cpuBefore = CpuMilliseconds();
    const double wallBefore = Milliseconds(Clock::Wall);
    Rest(seconds);
    // Divides by the time that really passed, since a sleep may overrun. Several busy threads can
    // exceed 100: 3000 ms of processor time in 2000 ms is 150.
    return (CpuMilliseconds() - cpuBefore) * 100 / (Milliseconds(Clock::Wall) - wallBefore);
}

QString Program::Errors() const
{
    QFile file(_errors.fileName());
    const QStringList lines =
        file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n') : QStringList();
    return lines.mid(std::max<qsizetype>(0, lines.size() - kErrorLines)).join('\n');
}

void Rest(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace Bench
