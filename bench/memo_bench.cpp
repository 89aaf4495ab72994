// What a key costs in a memo: the same keys typed (characters, Enter,
// Backspace, Delete) in the middle of a memo of 1 MiB against one of 8 KiB
// in the same shape, in short lines and on one line (held in pieces), sent
// through the window system, and the same in short lines in Qt's own edit.
// Prints the milliseconds a key, the ratio of each long text to its short
// one and the aim: a key costs about the same whatever the memo's length, as
// in Qt's own edit.
//
//   memo_bench [rounds | --short]     (default 10; --short: 2)

#include "bench/BenchRounds.h"

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclScript.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr BenchRounds kRounds{10, 2};
constexpr double kAim = 1.25;  // times the ratio in Qt's own edit
constexpr int kKeysARound = 40;

// A formula of this many characters, broken every 80 or on one line.
std::string Formula(std::size_t size, bool shortLines) {
    const std::string words = "VALOR_BASE * 0,17 + ";
    std::string text;
    text.reserve(size + size / 40);
    for (std::size_t i = 0; i < size; ++i) {
        if (shortLines && i > 0 && i % 80 == 0) text += "\r\n";
        text += words[i % words.size()];
    }
    return text;
}

// Milliseconds a key, over the keys of one round typed where `load` puts
// the caret, in the middle of its text.
double KeyCost(QWidget* edit, const std::function<void()>& load) {
    load();
    QApplication::processEvents();
    const Qt::Key keys[] = {Qt::Key_X, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Y, Qt::Key_Delete};
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kKeysARound; ++i) {
        QTest::keyClick(edit, keys[i % std::size(keys)]);
        QApplication::processEvents();
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kKeysARound;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int rounds = kRounds.Of(argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    VclScript::SetScripted(true);
    TApplication application;
    auto* form = new TForm(&application);
    form->SetClientWidth(420);
    form->SetClientHeight(140);
    auto* memo = new TMemo(form);
    memo->SetParent(form);
    memo->SetBounds(8, 8, 400, 120);
    memo->SetScrollBars(ssVertical);
    form->Show();
    memo->SetFocus();

    // The yardstick: Qt's own edit, in short lines only (it would lay the
    // long line out whole, for minutes).
    QPlainTextEdit plain;
    plain.resize(400, 120);
    plain.show();

    const std::size_t sizes[] = {std::size_t(8) << 10, std::size_t(1) << 20};
    struct Row {
        const char* name;
        std::function<double(const std::string& text)> cost;
        bool shortLines;
        std::vector<double> costs[std::size(sizes)];
    };
    const auto inMemo = [memo](const std::string& text) {
        return KeyCost(memo->Widget(), [&] {
            memo->SetText(text);
            memo->SetSelStart(static_cast<int>(text.size() / 2));
        });
    };
    const auto inPlain = [&plain](const std::string& text) {
        return KeyCost(&plain, [&] {
            plain.setPlainText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            QTextCursor middle = plain.textCursor();
            middle.setPosition(plain.document()->characterCount() / 2);
            plain.setTextCursor(middle);
        });
    };
    Row rows[] = {{"memo, short lines", inMemo, true, {}},
                  {"memo, one line", inMemo, false, {}},
                  {"Qt's edit, short lines", inPlain, true, {}}};
    std::vector<std::string> texts[2];
    for (const bool shortLines : {true, false})
        for (const std::size_t size : sizes) texts[shortLines].push_back(Formula(size, shortLines));
    inMemo(texts[1][0]);  // a warm-up
    for (int round = 0; round < rounds; ++round)
        for (Row& row : rows)
            for (std::size_t i = 0; i < std::size(sizes); ++i)
                row.costs[i].push_back(row.cost(texts[row.shortLines][i]));

    std::printf("a key in the middle of a text, median of %d interleaved rounds of %d keys\n", rounds, kKeysARound);
    const auto ratio = [](const Row& row) { return Median(row.costs[1]) / Median(row.costs[0]); };
    const double yardstick = ratio(rows[std::size(rows) - 1]);
    for (const Row& row : rows) {
        std::printf("  %-23s 8 KiB %7.3f ms   1 MiB %7.3f ms   ratio %5.2f", row.name, Median(row.costs[0]),
                    Median(row.costs[1]), ratio(row));
        if (&row == &rows[std::size(rows) - 1]) std::printf("  (the yardstick)\n");
        else std::printf("  (aim at most %.2f, %.2f times the yardstick's)\n", kAim * yardstick, kAim);
    }
    return EXIT_SUCCESS;
}
