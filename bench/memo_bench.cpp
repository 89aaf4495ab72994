// What a key costs in a memo: the same keys typed (characters, Enter,
// Backspace, Delete) in the middle of a memo of 1 MiB against one of 8 KiB
// in the same shape, in short lines and on one line (held in pieces), sent
// through the window system. Prints the milliseconds a key, the ratio of
// each long text to its short one and the aim (a key costs about the same
// whatever the memo's length).
//
//   memo_bench [rounds | --short]     (default 10; --short: 2)

#include "bench/BenchRounds.h"

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclScript.h"

#include <QApplication>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr BenchRounds kRounds{10, 2};
constexpr double kAim = 1.5;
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

// Milliseconds a key, over the keys of one round in the middle of the text.
double KeyCost(TMemo& memo, const std::string& text) {
    memo.SetText(text);
    memo.SetSelStart(static_cast<int>(text.size() / 2));
    QApplication::processEvents();
    QWidget* edit = memo.Widget();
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

    const struct {
        const char* shape;
        bool shortLines;
    } shapes[] = {{"in short lines", true}, {"on one line", false}};
    const std::size_t sizes[] = {std::size_t(8) << 10, std::size_t(1) << 20};
    std::vector<std::string> texts;
    for (const auto& shape : shapes)
        for (const std::size_t size : sizes) texts.push_back(Formula(size, shape.shortLines));
    std::vector<std::vector<double>> costs(texts.size());
    KeyCost(*memo, texts[0]);  // a warm-up
    for (int round = 0; round < rounds; ++round)
        for (std::size_t i = 0; i < texts.size(); ++i) costs[i].push_back(KeyCost(*memo, texts[i]));

    std::printf("a key in the middle of a memo, median of %d interleaved rounds of %d keys\n", rounds, kKeysARound);
    for (std::size_t s = 0; s < std::size(shapes); ++s) {
        const double small = Median(costs[2 * s]);
        const double large = Median(costs[2 * s + 1]);
        std::printf("  %-15s 8 KiB %7.3f ms   1 MiB %7.3f ms   ratio %5.2f (aim at most %.1f)\n", shapes[s].shape,
                    small, large, large / small, kAim);
    }
    return EXIT_SUCCESS;
}
