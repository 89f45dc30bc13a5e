// SPDX-License-Identifier: MIT
// Paste: Ctrl+V of a text of 1 000 to 10 000 characters on the standard and
// the scientific calculator, posted to the window as the platform delivers a
// key, timed to the next frame the render loop presents (which shows the
// whole pasted text and its preview). Two texts: digits only (one long
// number) and an expression ("12+34×56-" again and again). The reference is
// one key ("5") to its frame, in the same process. "growth" is the time per
// character (the paste's time less the key's) at 10 000 over that at 1 000:
// at most about 1 when the cost grows linearly with the text (less when a
// fixed part remains), about 10 when it grows with its square. A text one
// character over the limit is pasted last: the time to its frame, and
// whether the refusal shows on screen.
//
// usage: bench_paste [SAMPLES]   (default 3; each sample a fresh process)
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/frame_probe.h"
#include "support/sample_runs.h"
#include "support/screen_probe.h"
#include "support/wait_until_quiet.h"

namespace {

using numbrix::bench::Medians;
using numbrix::bench::waitUntilQuiet;

constexpr int kLengths[] = {1000, 2000, 5000, 10000};
constexpr int kLimit = 10000;
constexpr int kFrameTimeoutMs = 20000;

struct Text {
    const char* name;
    const char16_t* unit;
};

constexpr Text kTexts[] = {
    {"digits", u"1234567890"},
    {"expression", u"12+34×56-"},
};

struct Kind {
    const char* name;
    const char* controller;
};

constexpr Kind kKinds[] = {
    {"standard", "CalculatorController"},
    {"scientific", "ScientificControllers"},
};

QString textOf(const Text& text, int length) {
    const QString unit = QString::fromUtf16(text.unit);
    QString out;
    out.reserve(length);
    while (out.size() < length) {
        out += unit;
    }
    out.truncate(length);
    return out;
}

// A key pressed and released, posted as the platform delivers keys:
// milliseconds to the next frame presented, -1 when none came.
double keyToFrameMs(QQuickWindow& window, int key, Qt::KeyboardModifiers modifiers,
                    const QString& text) {
    QEventLoop loop;
    QElapsedTimer clock;
    double ms = -1;
    const QMetaObject::Connection swapped =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
            ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            loop.quit();
        });
    QTimer::singleShot(kFrameTimeoutMs, &loop, &QEventLoop::quit);
    clock.start();
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
    loop.exec();
    QObject::disconnect(swapped);
    return ms;
}

class Probe final : public numbrix::bench::ScreenProbe {
public:
    using ScreenProbe::ScreenProbe;

private:
    void run() override {
        numbrix::bench::settle(1000);
        std::vector<double> keys;
        for (int i = 0; i < 10; ++i) {
            keys.push_back(keyToFrameMs(window(), Qt::Key_5, {}, QStringLiteral("5")));
            waitUntilQuiet(window(), 50);
            keyToFrameMs(window(), Qt::Key_Backspace, {}, {});
            waitUntilQuiet(window(), 50);
        }
        print("key_ms", numbrix::bench::median(keys));
        for (const Kind& kind : kKinds) {
            showKind(kind);
            for (const Text& text : kTexts) {
                for (const int length : kLengths) {
                    print(std::string(kind.name) + "_" + text.name + "_" + std::to_string(length) +
                              "_ms",
                          pasteMs(kind, textOf(text, length), length));
                }
            }
        }
        refuseTooLong();
        QCoreApplication::exit(0);
    }

    void runMemory() override {
        numbrix::bench::settle(1000);
        const double before = numbrix::bench::rssAnonMiB();
        pasteMs(kKinds[0], textOf(kTexts[1], kLimit), kLimit);
        print("rss_anon_growth_after_paste_MiB", numbrix::bench::rssAnonMiB() - before);
        QCoreApplication::exit(0);
    }

    QObject* controllerOf(const Kind& kind) {
        return numbrix::obtainController(QString::fromLatin1(kind.controller),
                                         numbrix::ControllerRegistry::instance());
    }

    void showKind(const Kind& kind) {
        if (navigation()->calculatorKind() != QLatin1String(kind.name)) {
            navigation()->changeCalculator(QString::fromLatin1(kind.name));
            waitUntilQuiet(window(), 300);
        }
    }

    void clear() {
        for (int i = 0; i < 2; ++i) {  // "C", then "AC"
            keyToFrameMs(window(), Qt::Key_Escape, {}, {});
        }
        waitUntilQuiet(window(), 100);
    }

    // The paste of `text` to its frame; fails when the expression does not
    // hold it all (`length` characters, each a key).
    double pasteMs(const Kind& kind, const QString& text, int length) {
        clear();
        QGuiApplication::clipboard()->setText(text);
        const double ms =
            keyToFrameMs(window(), Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        const QString expression = controllerOf(kind)->property("expression").toString();
        if (expression.size() < length * 9 / 10) {
            qFatal("%s: the paste of %d characters left %d", kind.name, length,
                   static_cast<int>(expression.size()));
        }
        waitUntilQuiet(window(), 200);
        return ms;
    }

    // Whether a calculator display under `item` shows its paste notice.
    static bool noticeShown(QQuickItem* item) {
        if (item->objectName() == QLatin1String("display")) {
            const auto* notice = qvariant_cast<QObject*>(item->property("pasteNotice"));
            if (notice != nullptr && notice->property("visible").toBool()) {
                return true;
            }
        }
        const QList<QQuickItem*> children = item->childItems();
        return std::any_of(children.begin(), children.end(), noticeShown);
    }

    // One character over the limit: nothing typed, a notice shown.
    void refuseTooLong() {
        const Kind& kind = kKinds[0];
        showKind(kind);
        clear();
        QGuiApplication::clipboard()->setText(textOf(kTexts[0], kLimit + 1));
        const double ms =
            keyToFrameMs(window(), Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        print("over_limit_ms", ms);
        print("over_limit_notice_shown", noticeShown(window().contentItem()) ? 1 : 0);
        print("over_limit_expression_length",
              controllerOf(kind)->property("expression").toString().size());
    }
};

void printRatios(Medians& m) {
    const double key = m["key_ms"];
    std::printf("%-28s %10s %10s %10s %10s\n", "", "10 000 ms", "x key", "growth", "goal 50");
    for (const Kind& kind : kKinds) {
        for (const Text& text : kTexts) {
            const std::string base = std::string(kind.name) + "_" + text.name + "_";
            // Per character, the frame a key also makes taken off.
            const double first = (m[base + "1000_ms"] - key) / 1000;
            const double last = m[base + std::to_string(kLimit) + "_ms"];
            const double perCharacter = (last - key) / kLimit;
            std::printf("%-28s %10.1f %10.1f %10.2f %10s\n", (base + "paste").c_str(), last,
                        key > 0 ? last / key : 0.0, first > 0 ? perCharacter / first : 0.0,
                        last <= 50 ? "met" : "missed");
        }
    }
    std::printf(
        "x key: the paste of 10 000 characters to its frame over one key to its frame;\n"
        "growth: time per character (the key's frame taken off) at 10 000 over that at\n"
        "1 000: at most about 1 when the cost grows linearly, about 10 with its square.\n"
        "over the limit: notice shown %s, expression left %.0f characters long.\n",
        m["over_limit_notice_shown"] > 0 ? "yes" : "NO", m["over_limit_expression_length"]);
}

}  // namespace

int main(int argc, char** argv) {
    return numbrix::bench::screenBenchMain<Probe>(argc, argv, 3, "paste to screen", 600000,
                                                  printRatios);
}
