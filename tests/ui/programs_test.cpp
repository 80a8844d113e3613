// SPDX-License-Identifier: MIT
// The two programs as a user or a checking script runs them.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the two built programs as child processes and checks what they print and how they exit.
// program builds a path under ZC_BIN_DIR, and withoutDisplay strips the display and platform
// variables so the window program cannot open a window. The calculator tests check exit codes and
// single-line messages for command-line options, missing displays and unreachable servers.
// runScript feeds a script to calc-script on its standard input, waits, and returns its output
// split into lines. parse turns each line into a JSON object for field checks.
QString program(const char* name) {
    return QStringLiteral(ZC_BIN_DIR "/") + QLatin1String(name);
}

// Dropping QT_QPA_PLATFORM along with the two display names keeps an inherited platform choice
// from letting the window open anyway.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

// exitCode stays -1 and out stays empty when the run did not finish in time.
struct ProgramRun {
    int exitCode = -1;
    QStringList out;
    QString err;
};

// The whole script is written before waiting, and closing the write channel sends end of input, so
// a program reading to the end of its input can finish.
ProgramRun runScript(const QByteArray& script) {
    QProcess p;
    p.setProcessEnvironment(withoutDisplay());
    p.start(program("calc-script"), {});
    p.write(script);
    p.closeWriteChannel();
    ProgramRun r;
    // After 30 seconds the child is killed and awaited so the QProcess is not destroyed while it
    // still runs; the failure is recorded and the empty result returned.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "calc-script did not finish";
        return r;
    }
    r.exitCode = p.exitCode();
    // SkipEmptyParts drops the empty piece after the last newline and any blank lines, so each
    // entry is one printed line.
    r.out =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A line that is not a JSON object gives an empty object, so later value checks fail instead of
// crashing.
QJsonObject parse(const QString& line) {
    return QJsonDocument::fromJson(line.toUtf8()).object();
}

// With no display the window program must end normally with code 1 and a single stderr line that
// mentions the display.
TEST(Calculator, WithoutDisplaySaysSoAndExitsOne) {
    QProcess p;
    p.setProcessEnvironment(withoutDisplay());
    p.start(program("zentorix-calculator"), {});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    const QStringList lines =
        QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.front().contains(QLatin1String("display")));
}

// One command line and what it must produce; oneErrorLine false means standard error must stay
// empty.
struct CommandLineCase {
    QStringList args;
    int exitCode;
    const char* stdoutStart; // nullptr: nothing on standard output
    bool oneErrorLine;
};

// --help and --version answer without a display; anything else is refused before one is needed.
TEST(Calculator, CommandLineWithoutDisplay) {
    // Version and help end with 0; unknown options, stray arguments, extra words after --version
    // and a Qt option lacking its value all end with 2.
    const CommandLineCase cases[] = {
        {{QStringLiteral("--version")}, 0, "zentorix-calculator " ZC_VERSION "\n", false},
        {{QStringLiteral("-v")}, 0, "zentorix-calculator " ZC_VERSION "\n", false},
        {{QStringLiteral("--help")}, 0, "Usage: zentorix-calculator", false},
        {{QStringLiteral("-h")}, 0, "Usage: zentorix-calculator", false},
        {{QStringLiteral("--frobnicate")}, 2, nullptr, true},
        {{QStringLiteral("-x")}, 2, nullptr, true},
        {{QStringLiteral("notes.txt")}, 2, nullptr, true},
        {{QStringLiteral("--version"), QStringLiteral("extra")}, 2, nullptr, true},
        {{QStringLiteral("-platform")}, 2, nullptr, true}, // a Qt option without its value
    };
    for (const CommandLineCase& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        QProcess p;
        p.setProcessEnvironment(withoutDisplay());
        p.start(program("zentorix-calculator"), c.args);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.exitCode);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString err = QString::fromUtf8(p.readAllStandardError());
        // Only the start of standard output is compared, so the help text may go on past its first
        // line.
        if (c.stdoutStart != nullptr)
            EXPECT_TRUE(out.startsWith(QString::fromUtf8(c.stdoutStart))) << out.toStdString();
        else
            EXPECT_TRUE(out.isEmpty()) << out.toStdString();
        if (c.oneErrorLine) {
            // Exactly one newline means a single refusal line, prefixed with the program name.
            EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
            EXPECT_TRUE(err.startsWith(QLatin1String("zentorix-calculator: ")))
                << err.toStdString();
        } else {
            EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        }
    }
}

// A display that names no running server (Wayland only, or an X11 display that is gone): Qt can
// start no platform plugin, and the program says so in one line instead of aborting.
TEST(Calculator, NoUsablePlatformSaysSoAndExitsOne) {
    // The temporary runtime directory is removed when the test ends; it gets owner-only rights, as
    // the XDG base directory rules require of a runtime directory.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    struct Case {
        const char* variable;
        const char* value;
        const char* platform; // QT_QPA_PLATFORM, or nullptr for Qt's own choice
    };
    // A Wayland name under Qt's own platform choice, a gone X11 display forced to xcb, and the
    // Wayland name with xcb as fallback must all end the same way.
    for (const Case& c :
         {Case{"WAYLAND_DISPLAY", "zc-no-such-display", nullptr}, Case{"DISPLAY", ":977", "xcb"},
          Case{"WAYLAND_DISPLAY", "zc-no-such-display", "wayland;xcb"}}) {
        SCOPED_TRACE(std::string(c.variable) + " " + (c.platform ? c.platform : ""));
        QProcessEnvironment env = withoutDisplay();
        // Pointing XDG_RUNTIME_DIR at the empty directory leaves no Wayland socket of that name to
        // connect to.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QLatin1String(c.variable), QLatin1String(c.value));
        if (c.platform != nullptr)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(c.platform));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program("zentorix-calculator"), {});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 1);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        // Each case must give one stderr line starting with the cannot-open-a-window message,
        // rather than several lines or an abort.
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_TRUE(err.startsWith(QLatin1String("zentorix-calculator: cannot open a window")))
            << err.toStdString();
    }
}

// Qt's own options are left to Qt: with one of them the program still goes on
// to look for a display.
TEST(Calculator, QtOptionsAreAccepted) {
    // With -style fusion the run still ends with code 1 and a display message, not the code 2
    // given to refused arguments.
    QProcess p;
    p.setProcessEnvironment(withoutDisplay());
    p.start(program("zentorix-calculator"), {QStringLiteral("-style"), QStringLiteral("fusion")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QLatin1String("display")));
}

TEST(CalcScript, RunsOffscreenAndPrintsJsonLines) {
    // The comment and the blank line print nothing, so only dump yields a line; the problem shows
    // the typed * as U+00D7.
    const ProgramRun r = runScript("# a comment\n\ntype 2*3\npress Enter\ndump\n");
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.out.size(), 1);
    const QJsonObject o = parse(r.out.front());
    EXPECT_EQ(o.value(QStringLiteral("problem")).toString(), QStringLiteral("2\u00D73="));
    EXPECT_EQ(o.value(QStringLiteral("solution")).toString(), QStringLiteral("6"));
    // A null opened field means no link was opened during the run.
    EXPECT_TRUE(o.value(QStringLiteral("opened")).isNull());
}

TEST(CalcScript, ErrorsDoNotStopTheRun) {
    // An unknown command, an unknown key name and L2BtnHexA each give an error line, yet the run
    // goes on, so the final dump shows the problem "1" from LBtn1.
    const ProgramRun r =
        runScript("frobnicate\nclick NoSuchKey\nclick L2BtnHexA\nclick LBtn1\ndump\n");
    ASSERT_EQ(r.out.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(parse(r.out.at(i)).contains(QStringLiteral("error")))
            << r.out.at(i).toStdString();
    EXPECT_EQ(parse(r.out.at(3)).value(QStringLiteral("problem")).toString(), QStringLiteral("1"));
}

TEST(CalcScript, QuitStopsTheRun) {
    // After two Esc presses the single output line carries quit with code 0, and the program exits
    // 0.
    const ProgramRun r = runScript("type 5\npress Esc\npress Esc\ndump\n");
    ASSERT_EQ(r.out.size(), 1);
    EXPECT_EQ(parse(r.out.front()).value(QStringLiteral("quit")).toInt(-1), 0);
    EXPECT_EQ(r.exitCode, 0);
}

TEST(CalcScript, CloseKeyQuits) {
    const ProgramRun r = runScript("click LBtnClose\ndump\n");
    ASSERT_EQ(r.out.size(), 1);
    EXPECT_TRUE(parse(r.out.front()).contains(QStringLiteral("quit")));
}

TEST(CalcScript, ScreenshotWritesPng) {
    // A screenshot command prints nothing on success; the file must start with the PNG signature
    // bytes.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shot.png"));
    const ProgramRun r = runScript(QByteArray("type 12\nscreenshot ") + file.toUtf8() + "\n");
    EXPECT_TRUE(r.out.isEmpty()) << r.out.join(QLatin1Char('\n')).toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(8).startsWith("\x89PNG"));
}

} // namespace
