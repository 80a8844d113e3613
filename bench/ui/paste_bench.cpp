// SPDX-License-Identifier: MIT
// Ctrl+V with 5 MB of text on the clipboard: the window reads only as far as one problem
// needs, so any clipboard is handled in well under 100 ms.

#include "ui/shell/calc_form.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kClipboardSize = 5 * 1024 * 1024;

// clang-format off
const char* const kProse =
    "It was a bright cold day in April, and the clocks were striking thirteen.\n"
    "The harbour lay quiet under a low sky; the boats (most of them, anyway) had not gone out.\n"
    "She counted the crates twice - once in the morning, once at dusk - and wrote 48 in the book.\n";
const char* const kLetters =
    "There is no number in this text, nor any sign of a sum; only words, commas, and stops. ";
// clang-format on

QString repeatedTo(const char* piece, qsizetype size) {
    const QString p = QString::fromLatin1(piece);
    QString out;
    out.reserve(size + p.size());
    while (out.size() < size)
        out += p;
    return out;
}

// Arg 0: English prose in lines (its first line with a problem ends the paste); 1: one 5 MB line
// with nothing of a problem in it (read to its end); 2: one 5 MB line of digits (cut at the
// problem's bound).
void BM_PasteFiveMegabytes(benchmark::State& state) {
    zc::TCalcForm form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
    QString text;
    switch (state.range(0)) {
    case 0:
        text = repeatedTo(kProse, kClipboardSize);
        break;
    case 1:
        text = repeatedTo(kLetters, kClipboardSize);
        break;
    default:
        text = QString(kClipboardSize, QLatin1Char('7'));
        break;
    }
    QApplication::clipboard()->setText(text);
    for (auto _ : state) {
        QTest::keyClick(form.windowHandle(), Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        state.PauseTiming();
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteFiveMegabytes)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
