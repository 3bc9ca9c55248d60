// SPDX-License-Identifier: MIT
// Editing in one long line (the text area does not wrap; a Japanese paragraph is often one
// line) at 500, 1,000 and 3,000 characters. Each benchmark of the keyboard's text area has a
// plain QPlainTextEdit beside it doing the minimum; the ratios are the figures that count:
// a key press <= 1.1x a plain pre-edit update, a commit of 18 characters <= 1.2x a plain
// insert of the same text, the caption of a 10,000-character text <= 1 ms.
#include "app/keyboardapp.h"
#include "edit/caption.h"
#include "engines/linked/linkedengines.h"
#include "ime/inputmethod.h"
#include "input/undohistory.h"
#include "platform/keysender.h"
#include "platform/virtualkey.h"
#include "widgets/mainwindow.h"
#include "widgets/textarea.h"

#include "widgetbench.h"

#include <QInputMethodEvent>
#include <QPlainTextEdit>

using namespace pelisato;

namespace {

const QString committed = QStringLiteral("日本語を書くためのキーボードです。漢字");

QString lineOf(std::int64_t length)
{
    const QString kana = QStringLiteral("あいうえおかきくけこ漢字カナ");
    QString line;
    while (line.size() < length)
        line += kana;
    return line.left(length);
}

// A plain text edit with one line, the caret at its end, as the text area is set up.
void setUp(QPlainTextEdit &edit, std::int64_t length)
{
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.resize(600, 200);
    edit.show();
    edit.setPlainText(lineOf(length));
    edit.moveCursor(QTextCursor::End);
}

// Takes the last count characters before the caret out again.
void removeBeforeCaret(QPlainTextEdit &edit, int count)
{
    QTextCursor cursor = edit.textCursor();
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, count);
    cursor.removeSelectedText();
}

// The keyboard after start-up, its text area holding one line, keys sent as the sender sends.
struct KeyboardWithLine
{
    KeyboardApp app{linkedEngines()};
    TextArea *area = app.window().textArea();
    FocusKeySender keys{area};

    explicit KeyboardWithLine(std::int64_t length)
    {
        app.start(QStringLiteral("/"));
        setUp(*area, length);
    }

    void press(int key)
    {
        keys.sendKey(key, false);
        keys.sendKey(key, true);
    }
};

class PlainEdit final : public QPlainTextEdit
{
public:
    using QPlainTextEdit::inputMethodEvent;
};

// Minimum: one pre-edit update each way (a kana shown, then cleared).
void BM_PlainPreeditUpdate(benchmark::State &state)
{
    PlainEdit edit;
    setUp(edit, state.range(0));
    QInputMethodEvent shown(QStringLiteral("あ"), {});
    QInputMethodEvent cleared;
    for (auto _ : state) {
        edit.inputMethodEvent(&shown);
        edit.inputMethodEvent(&cleared);
    }
}
BENCHMARK(BM_PlainPreeditUpdate)->Arg(500)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The keyboard: A puts あ into the composition, Back Space takes it out again.
void BM_KeyPressThroughTextArea(benchmark::State &state)
{
    KeyboardWithLine keyboard(state.range(0));
    for (auto _ : state) {
        keyboard.press('A');
        keyboard.press(vk::Back);
    }
}
BENCHMARK(BM_KeyPressThroughTextArea)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond);

// Minimum: one insert of the 18 characters (taken out again untimed).
void BM_PlainInsert(benchmark::State &state)
{
    QPlainTextEdit edit;
    setUp(edit, state.range(0));
    const QString text = committed.left(18);
    for (auto _ : state) {
        edit.insertPlainText(text);
        state.PauseTiming();
        removeBeforeCaret(edit, 18);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainInsert)->Arg(500)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The keyboard: 18 composed characters committed by Enter, each through the key-press handling,
// recorded into the history at the key-up (composed and taken out again untimed).
void BM_CommitThroughTextArea(benchmark::State &state)
{
    KeyboardWithLine keyboard(state.range(0));
    InputMethod &ime = keyboard.area->inputMethod();
    for (auto _ : state) {
        state.PauseTiming();
        for (QChar c : committed.left(18))
            ime.setString(QString(c));
        state.ResumeTiming();
        keyboard.press(vk::Return);
        state.PauseTiming();
        removeBeforeCaret(*keyboard.area, 18);
        state.ResumeTiming();
    }
    if (keyboard.app.history().UndoList().isEmpty())
        state.SkipWithError("nothing was recorded");
}
BENCHMARK(BM_CommitThroughTextArea)->Arg(500)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The caption of a 10,000-character text of kana, kanji, ASCII and an emoji, read from the
// text area as its change handler does.
void BM_Caption10000(benchmark::State &state)
{
    QPlainTextEdit edit;
    QString text;
    while (text.size() < 10000)
        text += QStringLiteral("かな漢字カナabc 123。\n😀");
    edit.setPlainText(text.left(10000));
    for (auto _ : state)
        benchmark::DoNotOptimize(textCaption(edit.toPlainText()));
}
BENCHMARK(BM_Caption10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return pelisato::runWidgetBenchmarks(argc, argv);
}
