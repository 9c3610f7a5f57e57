// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
//
// Measures the real program: its windows, Qt timers and event loop.
//   lurvik_bench timing SECONDS_PER_PHASE RUN_SECONDS
//   lurvik_bench startup RUNS [OTHER_LURVIK_BENCH...]
//   lurvik_bench run SECONDS_PER_PHASE RUN_SECONDS
//   lurvik_bench floor SECONDS_PER_PHASE RUN_SECONDS
//   lurvik_bench failing RUN_SECONDS
#include "FirstPaint.h"
#include "MaskedField.h"
#include "PhaseLengths.h"
#include "ProcessUsage.h"
#include "Program.h"
#include "QtTimer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using Clock = lurvik::QtTimer::Clock;
using Ms = std::chrono::duration<double, std::milli>;

struct Summary {
    double median, p99, max;
};

// Nearest-rank percentiles.
Summary summarize(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&values](double p) {
        const auto rank = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
        return values[rank];
    };
    return {at(0.5), at(0.99), values.back()};
}

void print(const char* what, const std::vector<double>& values)
{
    if (values.empty()) {
        std::printf("  %-36s no samples\n", what);
        return;
    }
    const Summary s = summarize(values);
    std::printf("  %-36s median %7.3f  p99 %7.3f  max %7.3f ms  (%zu samples)\n", what, s.median, s.p99, s.max,
                values.size());
}

// As a click does: the button takes the focus, so no text cursor blinks.
void pressStart(Program& program)
{
    auto* button = program.mainWindow.findChild<QPushButton*>(QStringLiteral("Button1"));
    button->setFocus(Qt::MouseFocusReason);
    button->click();
}

void runFor(double seconds)
{
    QTimer::singleShot(static_cast<int>(seconds * 1000), qApp, &QCoreApplication::quit);
    QApplication::exec();
}

int timing(int phaseSeconds, double runSeconds)
{
    Program program;
    program.mainWindow.show();
    setPhaseLengths(program.mainWindow, phaseSeconds);

    std::vector<Clock::time_point> displays;
    std::vector<Clock::time_point> phaseEnds;
    lurvik::QtTimer::setTickTrace([&](const lurvik::QtTimer& timer, Clock::time_point tick) {
        (timer.objectName() == QLatin1String("Timer5") ? displays : phaseEnds).push_back(tick);
    });
    const Clock::time_point start = Clock::now();
    pressStart(program);
    runFor(runSeconds);

    const Ms phase{std::chrono::seconds(phaseSeconds)};
    std::vector<double> displayOffsets;
    for (std::size_t i = 0; i < displays.size(); ++i)
        displayOffsets.push_back((Ms(displays[i] - start) - Ms(std::chrono::seconds(i + 1))).count());
    std::vector<double> lengthErrors;
    Clock::time_point previous = start;
    for (const Clock::time_point end : phaseEnds) {
        lengthErrors.push_back((Ms(end - previous) - phase).count());
        previous = end;
    }

    std::printf("timing: %d-second phases for %.0f s\n", phaseSeconds, runSeconds);
    print("phase length error", lengthErrors);
    print("display offset from START's grid", displayOffsets);
    if (phaseEnds.size() >= 2) {
        // The lag behind the grid of phase ends: its latency is one wake-up,
        // its growth a phase (the least-squares slope) is what adds up.
        std::vector<double> lags;
        for (std::size_t i = 0; i < phaseEnds.size(); ++i)
            lags.push_back((Ms(phaseEnds[i] - start) - phase * static_cast<double>(i + 1)).count());
        const double n = static_cast<double>(lags.size());
        double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
        for (std::size_t i = 0; i < lags.size(); ++i) {
            const double x = static_cast<double>(i);
            sumX += x;
            sumY += lags[i];
            sumXY += x * lags[i];
            sumXX += x * x;
        }
        const double growth = (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
        print("phase changes behind the grid", lags);
        std::printf("  %-36s %+.4f ms a phase over %zu phases\n", "growth of that lag", growth, lags.size());
        if (growth > 0)
            std::printf("  %-36s %.1f hours of %d-second phases\n", "lag reaches a display second after",
                        1000.0 / growth * phaseSeconds / 3600.0, phaseSeconds);
    }
    return 0;
}

// CPU, wake-ups (voluntary switches of all the process's threads) and
// resident memory over a steady stretch, once start-up has settled.
void measureSteadyState(const char* what, double settleSeconds, double runSeconds)
{
    // In one run of the event loop, as the program has: quitting it closes
    // the windows, and the main window stops its cycle as it closes.
    ProcessUsage before{};
    QTimer::singleShot(static_cast<int>(settleSeconds * 1000), qApp, [&before] { before = processUsage(); });
    runFor(settleSeconds + runSeconds);
    const ProcessUsage after = processUsage();
    const double cpu = after.cpuSeconds - before.cpuSeconds;
    std::printf("%s, %.0f s\n", what, runSeconds);
    std::printf("  %-36s %.3f s (%.4f %% of one core)\n", "CPU time", cpu, 100.0 * cpu / runSeconds);
    if (after.wakeUps >= 0)
        std::printf("  %-36s %.2f a second\n", "wake-ups (voluntary switches)",
                    static_cast<double>(after.wakeUps - before.wakeUps) / runSeconds);
    std::printf("  %-36s %ld KiB at start, %ld KiB at end\n", "resident memory", before.residentKiB, after.residentKiB);
    std::fflush(stdout);
}

// Every text of a cycle has been shown once by the end of the first, so a
// run left for hours is measured from then on.
double steadyAfter(int phaseSeconds)
{
    return 4.0 * phaseSeconds + 2.0;
}

int run(int phaseSeconds, double runSeconds)
{
    Program program;
    program.mainWindow.show();
    setPhaseLengths(program.mainWindow, phaseSeconds);
    pressStart(program);
    const std::string what = "Lurvik running " + std::to_string(phaseSeconds) + "-second phases";
    measureSteadyState(what.c_str(), steadyAfter(phaseSeconds), runSeconds);
    return 0;
}

// The floor of any program that updates a window once a second: a label
// whose text a precise QTimer changes. Measured over the same stretch as
// Lurvik with phases of that length, when run beside it.
int runFloor(int phaseSeconds, double runSeconds)
{
    QLabel label(QStringLiteral("---"));
    label.show();
    int count = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &label, [&] { label.setText(QString::number(++count)); });
    tick.start(1000);
    measureSteadyState("a bare label changed once a second by a precise QTimer", steadyAfter(phaseSeconds), runSeconds);
    return 0;
}

// A phase change that cannot read its field, left failing every second with
// nobody to answer the box.
int failing(double runSeconds)
{
    Program program;
    program.mainWindow.show();
    setPhaseLengths(program.mainWindow, 1);
    program.mainWindow.findChild<lurvik::MaskedField*>(QStringLiteral("MaskEdit2"))
        ->setMaskedText(QStringLiteral("1  "));
    int mostBoxes = 0;
    QTimer count;
    QObject::connect(&count, &QTimer::timeout, &count, [&mostBoxes] {
        int boxes = 0;
        for (const QWidget* window : QApplication::topLevelWidgets())
            boxes += qobject_cast<const QMessageBox*>(window) && window->isVisible();
        mostBoxes = std::max(mostBoxes, boxes);
    });
    count.start(100);
    pressStart(program);
    measureSteadyState("Lurvik failing a 1-second phase change with the box unanswered", steadyAfter(1), runSeconds);
    std::printf("  %-36s %d\n", "most error boxes open at once", mostBoxes);
    return 0;
}

// The program's own start-up, up to the main window's first paint.
int firstPaint()
{
    initializeApplication();
    Program program;
    reportFirstPaint(program.mainWindow);
    program.mainWindow.show();
    return QApplication::exec();
}

struct Started {
    std::vector<double> mapped, painted, peakMiB;
};

// Starts the program, reads what it reported of its first paint and adds it,
// from the moment it was started; the steady clock is the system's, so the
// two processes read the same one.
bool startOnce(const QString& program, const QStringList& arguments, Started& into)
{
    QProcess child;
    const auto started = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
    child.start(program, arguments);
    if (!child.waitForFinished(30000) || child.exitCode() != 0) {
        std::fprintf(stderr, "startup: %s did not start and paint\n", qPrintable(program));
        return false;
    }
    long long mapped = 0, painted = 0;
    long peak = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lld %lld %ld", &mapped, &painted, &peak) != 3) {
        std::fprintf(stderr, "startup: %s reported nothing\n", qPrintable(program));
        return false;
    }
    into.mapped.push_back(static_cast<double>(mapped - started) / 1e6);
    into.painted.push_back(static_cast<double>(painted - started) / 1e6);
    into.peakMiB.push_back(static_cast<double>(peak) / 1024.0);
    return true;
}

double median(std::vector<double> values)
{
    return summarize(std::move(values)).median;
}

// Lurvik against the floor of any window that shows text (one label and one
// button) and an empty one, and against other builds of itself (another
// lurvik_bench each), run in turn so that the machine's drift touches all
// alike.
int startup(int runs, const QStringList& others)
{
    const QString self = QCoreApplication::applicationFilePath();
    // Beside this one, with the same ending (".exe" on Windows).
    QString floor = QFileInfo(self).dir().filePath(u"startup_floor"_s);
    if (self.endsWith(u".exe"_s))
        floor += u".exe"_s;
    Started lurvik, labelAndButton, empty;
    std::vector<Started> otherBuilds(static_cast<std::size_t>(others.size()));
    for (int i = 0; i < runs; ++i) {
        if (!startOnce(self, {u"first-paint"_s}, lurvik) || !startOnce(floor, {u"label-and-button"_s}, labelAndButton)
            || !startOnce(floor, {u"empty"_s}, empty))
            return 1;
        for (std::size_t other = 0; other < otherBuilds.size(); ++other)
            if (!startOnce(others[static_cast<qsizetype>(other)], {u"first-paint"_s}, otherBuilds[other]))
                return 1;
    }
    std::printf("startup on %s: from start to the main window's first map and first paint, %d alternating runs each\n",
                qPrintable(QGuiApplication::platformName()), runs);
    const auto row = [](const QString& what, const Started& s) {
        std::printf("  %-34s map %8.2f ms  paint %8.2f ms  peak resident %6.1f MiB  (medians)\n", qPrintable(what),
                    median(s.mapped), median(s.painted), median(s.peakMiB));
    };
    const auto ratio = [&lurvik](const QString& what, const Started& s) {
        std::printf("  %-34s map %.3f x  paint %.3f x  peak resident %+.1f MiB\n", qPrintable(what),
                    median(lurvik.mapped) / median(s.mapped), median(lurvik.painted) / median(s.painted),
                    median(lurvik.peakMiB) - median(s.peakMiB));
    };
    row(u"Lurvik"_s, lurvik);
    row(u"floor: one label and one button"_s, labelAndButton);
    row(u"an empty window"_s, empty);
    for (std::size_t other = 0; other < otherBuilds.size(); ++other)
        row(u"Lurvik, "_s + others[static_cast<qsizetype>(other)], otherBuilds[other]);
    ratio(u"Lurvik against the floor"_s, labelAndButton);
    ratio(u"Lurvik against the empty window"_s, empty);
    for (std::size_t other = 0; other < otherBuilds.size(); ++other)
        ratio(u"Lurvik against the other build "_s + QString::number(other + 1), otherBuilds[other]);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    QApplication application(argc, argv);
    if (mode == "startup" && argc >= 3) {
        QStringList others;
        for (int other = 3; other < argc; ++other)
            others << QString::fromLocal8Bit(argv[other]);
        return startup(std::atoi(argv[2]), others);
    }
    if (mode == "first-paint")
        return firstPaint();
    initializeApplication();
    if (mode == "timing" && argc == 4)
        return timing(std::atoi(argv[2]), std::atof(argv[3]));
    if (mode == "run" && argc == 4)
        return run(std::atoi(argv[2]), std::atof(argv[3]));
    if (mode == "floor" && argc == 4)
        return runFloor(std::atoi(argv[2]), std::atof(argv[3]));
    if (mode == "failing" && argc == 3)
        return failing(std::atof(argv[2]));
    std::fprintf(stderr,
                 "usage: %s timing|run|floor SECONDS_PER_PHASE RUN_SECONDS | failing RUN_SECONDS"
                 " | startup RUNS [OTHER_LURVIK_BENCH...]\n",
                 argv[0]);
    return 2;
}
