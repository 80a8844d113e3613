// SPDX-License-Identifier: MIT
// The program under a real Wayland compositor: weston's headless backend renders the desktop in
// memory and its screenshooter saves it, so the window's corners can be looked at. Skipped where
// weston, its screenshooter or Qt's Wayland plugin is not installed.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The desktop's colour: anything else on the screenshot is the window.
constexpr QRgb kDesktop = 0xff00ff00;

// Ends a started process, whatever the test's outcome.
struct Running {
    QProcess process;
    ~Running() {
        if (process.state() == QProcess::NotRunning) return;
        process.kill();
        process.waitForFinished(5000);
    }
};

bool waylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
}

// The smallest rectangle holding every pixel that is not the desktop.
QRect windowBounds(const QImage& shot) {
    QRect bounds;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if ((shot.pixel(x, y) | 0xff000000) != kDesktop) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(Wayland, CornersAreTransparentUnderWeston) {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    const QString shooter = QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter"));
    if (weston.isEmpty() || shooter.isEmpty()) GTEST_SKIP() << "weston is not installed";
    if (!waylandPluginInstalled()) GTEST_SKIP() << "Qt's Wayland plugin is not installed";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString runtime = dir.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile ini(dir.filePath(QStringLiteral("weston.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[shell]\nbackground-color=0xff00ff00\npanel-position=none\n");
    ini.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    const QString socket = QStringLiteral("zc-weston-test");

    Running compositor;
    compositor.process.setProcessEnvironment(env);
    compositor.process.setWorkingDirectory(dir.path());
    compositor.process.setProcessChannelMode(QProcess::MergedChannels);
    // --debug lets the screenshooter take pictures; the pixman renderer draws the desktop.
    compositor.process.start(
        weston, {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                 QStringLiteral("--width=400"), QStringLiteral("--height=700"),
                 QStringLiteral("--socket=") + socket, QStringLiteral("--config=") + ini.fileName(),
                 QStringLiteral("--idle-time=0"), QStringLiteral("--debug")});
    ASSERT_TRUE(compositor.process.waitForStarted(10000));
    QDeadlineTimer up(15000);
    while (!QFileInfo::exists(runtime + QLatin1Char('/') + socket) && !up.hasExpired())
        QThread::msleep(50);
    ASSERT_TRUE(QFileInfo::exists(runtime + QLatin1Char('/') + socket))
        << compositor.process.readAll().toStdString();

    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    Running calculator;
    calculator.process.setProcessEnvironment(env);
    calculator.process.setProcessChannelMode(QProcess::MergedChannels);
    calculator.process.start(QStringLiteral(ZC_BIN_DIR "/zentorix-calculator"), {});
    ASSERT_TRUE(calculator.process.waitForStarted(10000));

    // Screenshots until the window shows at its full size.
    QImage shot;
    QRect bounds;
    const QString shots = dir.filePath(QStringLiteral("shots"));
    for (QDeadlineTimer deadline(20000); !deadline.hasExpired(); QThread::msleep(200)) {
        ASSERT_EQ(calculator.process.state(), QProcess::Running)
            << calculator.process.readAll().toStdString();
        QDir(shots).removeRecursively(); // only the new picture is read
        QDir().mkpath(shots);
        QProcess take;
        take.setProcessEnvironment(env);
        take.setWorkingDirectory(shots);
        take.start(shooter, {});
        if (!take.waitForFinished(10000)) continue;
        const QStringList pictures = QDir(shots).entryList({QStringLiteral("*.png")});
        if (pictures.isEmpty()) continue;
        shot = QImage(QDir(shots).filePath(pictures.front())).convertToFormat(QImage::Format_RGB32);
        bounds = windowBounds(shot);
        if (bounds.size() == QSize(253, 606)) break;
    }
    ASSERT_EQ(bounds.size(), QSize(253, 606)) << "no window of the calculator's size was seen";

    // Outside the 45 x 45 corner ellipses the desktop shows through; the edges between them are
    // the window's frame.
    const QRect r = bounds;
    for (const QPoint p : {r.topLeft() + QPoint(2, 2), r.topRight() + QPoint(-2, 2),
                           r.bottomLeft() + QPoint(2, -2), r.bottomRight() + QPoint(-2, -2)})
        EXPECT_EQ(shot.pixel(p), kDesktop) << p.x() - r.left() << "," << p.y() - r.top();
    for (const QPoint p :
         {QPoint(r.center().x(), r.top() + 1), QPoint(r.left() + 1, r.center().y()),
          QPoint(r.center().x(), r.bottom() - 1)})
        EXPECT_NE(shot.pixel(p), kDesktop) << p.x() - r.left() << "," << p.y() - r.top();
}

} // namespace
